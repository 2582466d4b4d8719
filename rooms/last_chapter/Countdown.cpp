/*
 * Drives the countdown item and timer through VarCountdownOn and VarCountdownMs. StartCountdown
 * seeds both. StoreCountdown and ResumeCountdown carry the time left between the room's timer and
 * the variable. CheckCountdown reacts once the timer has run out, and RevertCountdownItem ends the
 * countdown.
 */
#include "rooms/last_chapter/Countdown.h"

#include <algorithm>

#include "objects/Actor.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace countdown {
void StartCountdown(CScene& scene) {
  CGameState& state = *scene.GetGameState();
  scene.AddItem(kCountdownItem);
  state.SetVar(VarCountdownOn, 1);
  state.SetVar(VarCountdownMs, kCountdownStartMs);
  if (CTimer* timer = steps::FindTimer(scene, kTimer)) timer->Start(state.GetVar(VarCountdownMs));
}

void ResumeCountdown(CScene& scene) {
  CGameState& state = *scene.GetGameState();
  // Once VarPuzzleSolved is nonzero, the timer is not started again, even while VarCountdownOn is
  // still 1.
  if (state.GetVar(VarCountdownOn) != 1 || state.GetVar(VarPuzzleSolved) != 0) return;
  // A time stored in the frame it ran out in is below 0: the timer counts it
  // as none and fires at its first test.
  if (CTimer* timer = steps::FindTimer(scene, kTimer)) timer->Start(state.GetVar(VarCountdownMs));
}

void StoreCountdown(CScene& scene) {
  CGameState& state = *scene.GetGameState();
  if (state.GetVar(VarCountdownOn) != 1) return;
  CTimer* timer = steps::FindTimer(scene, kTimer);
  state.SetVar(VarCountdownMs, timer != nullptr ? timer->GetRemainingMs() : 0);
}

void CheckCountdown(CScene& scene, uint32_t linePuzzleOpen) {
  if (!steps::TimerExpired(scene, kTimer)) return;
  CActor* hero = scene.GetHero();
  if (hero != nullptr && hero->IsLocked() != 0) {
    steps::FindTimer(scene, kTimer)->Start(500);
    return;
  }
  // With the puzzle open and linePuzzleOpen equal to 0, nothing is said.
  if (scene.GetGameState()->GetVar(VarPuzzleOpen) == 0) {
    scene.HeroSay(kLineItemReverts);
  } else if (linePuzzleOpen != 0) {
    scene.HeroSay(linePuzzleOpen);
  }
}

void RevertCountdownItem(CScene& scene) {
  CGameState& state = *scene.GetGameState();
  state.SetVar(VarCountdownMs, 0);
  scene.AddItem(kFormerItem);
  scene.ReplaceItem(kCountdownItem, kFormerItem);
  state.SetVar(VarCountdownOn, 0);
}

int32_t PuzzleBudget(int32_t countdownMs) {
  // For example, 45000 ms gives 45000 / 9000 = 5, plus 12, which is 17. Both 8999 and -300 give
  // 12.
  return std::max(countdownMs, 0) / kBudgetStepMs + kBudgetNoTimeLeft;
}

}  // namespace countdown
