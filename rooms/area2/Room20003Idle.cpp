// Room 0x20003's idle animation: the sitter's ambient animation on its
// timer, while the sitter is there and free, and played by the hook of
// line 8470.
#include "rooms/Script.h"
#include "rooms/area2/Room20003.h"
#include "rooms/area2/Room20003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

void CRoom20003::PlayAmbientOnTimer() {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (steps::IsLocked(scene, kSitter)) return;
  // When kWayTo20005Open is 1, the animation may run only once one of room 0x20005's two variables
  // is nonzero. Otherwise it may run only while kRoom100002LastSequence is 0.
  const bool present = state.GetVar(kWayTo20005Open) == 1
                           ? state.GetVar(kRoom20005LineCutscene) != 0 ||
                                 state.GetVar(kRoom20005ArrivedFrom20003) != 0
                           : state.GetVar(kRoom100002LastSequence) == 0;
  if (!present || !steps::TimerExpired(scene, kAmbientTimer)) return;
  state.SetVar(kAmbientRunning, 1);
  PlayAmbient(false);
  // The timer is restarted, with bounds 10000 and 30000, only after an animation has played. The
  // sitter's lock is checked even before the timer.
  steps::StartTimer(scene, kAmbientTimer, 10000, 30000);
  state.SetVar(kAmbientRunning, 0);
}

void CRoom20003::PlayAmbient(bool forced) {
  using namespace room20003;
  CScene& scene = steps::SceneOf(*this);
  const steps::Force force = forced ? steps::kForced : steps::kUnforced;
  steps::Show(scene, kAmbientFirst, 1, force);
  steps::ShowAll(scene, {kBowl, kSitterIdle}, 0, force);
  steps::PlayClip(scene, kAmbientFirst, {.repeat = 1});
  // The sound starts at the first clip's fourth frame. The second half is shown without a force
  // argument, and the idle clip and the bowl come back last.
  steps::WaitForFrame(*this, kAmbientFirst, 4);
  steps::PlaySound(scene, kAmbientSound);
  steps::WaitForClip(*this, kAmbientFirst);
  steps::Show(scene, kAmbientSecond, 1);
  steps::PlayClipAndWait(*this, kAmbientSecond, {.repeat = 1});
  steps::Show(scene, kSitterIdle, 1);
  steps::ShowAll(scene, {kAmbientSecond, kAmbientFirst}, 0);
  steps::Show(scene, kBowl, 1);
}
