/*
 * Keeps the area timer alive across rooms through game variables. VarAreaTimerOn decides whether
 * StoreAreaTimer and RestoreAreaTimer copy the time left between the room's CTimer and
 * VarAreaTimerMs. VarAreaTimerArmed lets CheckAreaTimer turn the item back. VarAreaTimerExpired
 * records that it did, so a later StartAreaTimer takes the former item away again.
 */
#include "rooms/last_chapter/Area80.h"

#include "objects/Actor.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace area80 {
namespace {

// The loop bounds StartAreaMusic hands to steps::StartMusic with the area track.
constexpr int kLoopStart = 1027;
constexpr int kLoopEnd = 133019;

}  // namespace

void StartAreaTimer(CScene& scene, uint32_t timerId) {
  CGameState& state = *scene.GetGameState();
  scene.AddItem(kTimedItem);
  // VarAreaTimerExpired is set only by CheckAreaTimer. Clearing it here lets a second run of the
  // timer turn the item back again.
  if (state.GetVar(VarAreaTimerExpired) == 1) {
    scene.RemoveItem(kFormerItem, 0);
    state.SetVar(VarAreaTimerExpired, 0);
  }
  state.SetVar(VarAreaTimerOn, 1);
  // VarAreaTimerArmed is cleared by CheckAreaTimer and HandOverTimedItem. Either one stops any
  // later turn-back for this run.
  state.SetVar(VarAreaTimerArmed, 1);
  if (CTimer* timer = steps::FindTimer(scene, timerId)) timer->Start(kAreaTimerMs);
}

void RestoreAreaTimer(CScene& scene, uint32_t timerId) {
  CGameState& state = *scene.GetGameState();
  if (state.GetVar(VarAreaTimerOn) != 1) return;
  // A time stored in the frame it ran out in is below 0: the timer counts it
  // as none and fires at its first test.
  if (CTimer* timer = steps::FindTimer(scene, timerId)) timer->Start(state.GetVar(VarAreaTimerMs));
}

void StoreAreaTimer(CScene& scene, uint32_t timerId) {
  CGameState& state = *scene.GetGameState();
  if (state.GetVar(VarAreaTimerOn) != 1) return;
  const CTimer* timer = steps::FindTimer(scene, timerId);
  // With no timer found, 0 is stored, so the next RestoreAreaTimer starts the timer with no time
  // left.
  state.SetVar(VarAreaTimerMs, timer != nullptr ? timer->GetRemainingMs() : 0);
}

void CheckAreaTimer(CScene& scene, uint32_t timerId) {
  if (!steps::TimerExpired(scene, timerId)) return;
  CGameState& state = *scene.GetGameState();
  // Without this test, a timer that stays expired would add the former item again on every frame.
  if (state.GetVar(VarAreaTimerArmed) != 1) return;
  scene.AddItem(kFormerItem);
  scene.RemoveItem(kTimedItem, 0);
  state.SetVar(VarAreaTimerArmed, 0);
  state.SetVar(VarAreaTimerExpired, 1);
}

void StopCarryingAreaTimer(CScene& scene) { scene.GetGameState()->SetVar(VarAreaTimerOn, 0); }

void HandOverTimedItem(CScene& scene) {
  scene.RemoveItem(kTimedItem, 0);
  scene.GetGameState()->SetVar(VarAreaTimerArmed, 0);
}

void OpenTheAnswersOfTheSharedLine(CScene& scene) {
  CGameState& state = *scene.GetGameState();
  // The ended-scene case wins: the hub-line case is tested only when the hub's scene has not
  // ended. Either way, the shared flag is set below.
  if (state.GetVar(kHubSceneEnded) == 1) {
    scene.SetTextEnabled(kAnswerAfterTheScene, true);
  } else if (state.GetVar(kHubLine29158Spoken) == 1) {
    scene.SetTextEnabled(kAnswerAfterBothLines, true);
    scene.SetTextEnabled(kAnswerAfterTheHubLine, false);
  }
  state.SetVar(kSharedLineSpoken, 1);
}

int CallToRoom800007(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *scene.GetGameState();
  // Returning 1 lets the rest of the chain run; 0 is returned only after the room change.
  if (state.GetVar(VarFinalSceneCall) != 1) return 1;
  scene.ShowInventory(0);
  // A conversation holds the hero: the call waits until it ends.
  CActor* hero = scene.GetHero();
  if (hero != nullptr && hero->IsLocked() != 0) return 1;
  state.SetVar(VarFinalSceneCall, 0);
  scene.StopAll(1);
  room.GetOwner()->GotoRoom(kRoom800007);
  return 0;
}

void StartAreaMusic(CScene& scene) { steps::StartMusic(scene, kAreaTrack, kLoopStart, kLoopEnd); }

}  // namespace area80
