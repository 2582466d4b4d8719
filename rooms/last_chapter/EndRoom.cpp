#include "rooms/last_chapter/EndRoom.h"

#include "rooms/Script.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace endroom {

constexpr uint32_t kCutsceneAfterFinalRoom = 0x400004;
constexpr uint32_t kCutsceneClosingGame = 0x400009;

}  // namespace endroom

// The music stops at once, its fades dropped, even a fade-in of the final
// room's track that is still running.
int CEndRoom::Start() {
  if (CScene* scene = GetOwner()->GetScene()) {
    if (CSoundSystem* sound = scene->GetSoundSystem()) sound->Stop(0, SNDCAT_MUSIC, false);
  }
  return CRoom::Start();
}

// Whatever the event: the cutscenes, the finished mark and the menu. No
// room logic takes input here.
int CEndRoom::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  CGameState* state = GetGameState();
  if (state->GetVar(VarFinalRoomVisited) == 1) {
    state->SetVar(VarFinalRoomVisited, 0);
    steps::RunCutscene(*this, endroom::kCutsceneAfterFinalRoom);
  }
  steps::RunCutscene(*this, endroom::kCutsceneClosingGame);
  if (const CRoomServices& services = GetRoomServices(); services.setGameFinished)
    services.setGameFinished();
  GetOwner()->RequestMenu(1);
  return 0;
}

int CEndRoom::OnLineAction(int, uint32_t, int) { return 1; }

int CEndRoom::OnLineDone(int, uint32_t, int) { return 1; }

int CEndRoom::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return 1;
}
