// Room 0x10006's events: the conversation it opens, the room's news, and
// the way to room 0x10002 once the conversation has ended it.
#include "rooms/Script.h"
#include "rooms/area1_map/Room10006.h"
#include "rooms/area1_map/Room10006Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

int CRoom10006::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return RunScene();
}

int CRoom10006::RunScene() {
  using namespace room10006;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (state->GetVar(kTalkStarted) == 0) {
    scene.HeroSay(kFirstLine);
    state->SetVar(kTalkStarted, 1);
  }
  // Always taken, without a walk: the conversation's end is the exit. The
  // flag stays raised, so the character stays hidden.
  if (state->GetVar(kTalkOver) == 1 && !steps::IsLocked(scene, kCharacter)) {
    steps::Show(scene, kCharacter, 0, steps::kForced);
    state->SetVar(kStoryPhaseTwo, 1);
    state->SetVar(VarStoryPhaseOne, 0);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10002);
    return 0;
  }
  steps::SettleNews(scene, VarNewsPending, kNewsFlag10006);
  return 1;
}

int CRoom10006::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  if (GetGameState()->GetVar(room10006::kTalkOver) == 1) {
    steps::Show(steps::SceneOf(*this), room10006::kCharacter, 0, steps::kForced);
  }
  return 1;
}
