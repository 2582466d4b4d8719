#include "rooms/opening/StartRoom.h"

#include "world/RoomHost.h"
#include "world/RoomManager.h"

int CStartRoom::Enter() {
  // A long press opens nothing on the start screen.
  if (CRoomHost* host = GetHost()) {
    host->SetLongPressOn(false);
    host->SetHeroOpensInventory(false);
  }
  return CRoom::Enter();
}

int CStartRoom::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  GetOwner()->RequestMenu(1);
  return 0;
}
