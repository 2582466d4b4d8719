#include "rooms/opening/StartRoom.h"

#include "world/RoomHost.h"
#include "world/RoomManager.h"

int CStartRoom::Enter() {
  // No action popup and no inventory bar on the start screen.
  if (CRoomHost* host = GetHost()) {
    host->SetActionPopupEnabled(false);
    host->SetInventoryBarEnabled(false);
  }
  return CRoom::Enter();
}

int CStartRoom::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  GetOwner()->RequestMenu(1);
  return 0;
}
