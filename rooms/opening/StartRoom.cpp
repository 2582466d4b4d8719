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
  // The game's first cutscene plays once, then the menu opens.
  if (!m_openingPlayed) {
    m_openingPlayed = true;
    if (CRoomHost* host = GetHost()) host->SetCutscene(kOpeningCutscene);
    // The room stays paused, not ended, while the cutscene plays, and its
    // next event opens the menu.
    GetOwner()->RequestCutscene(0);
    return 1;
  }
  GetOwner()->RequestMenu(1);
  return 0;
}
