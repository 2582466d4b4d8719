#include "rooms/last_chapter/EndRoom.h"

#include "world/RoomManager.h"

int CEndRoom::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  GetOwner()->RequestMenu(1);
  return 0;
}
