// Room 0x400003's line hooks: line 23138 takes the countdown item and opens
// the puzzle, line 25012 closes it again and gives the former item back,
// line 25025 turns the countdown item back, and after line 24186 a running
// countdown ends; the interlude cutscene.
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400003.h"
#include "rooms/last_chapter/Room400003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400003 {
namespace {

// Before line 23138: the countdown item goes into the door, which opens.
void OpenPuzzle(CRoom400003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(countdown::kCountdownItem, 0);
  scene.ShowInventory(0);
  steps::WalkHeroTo(room, 250, 211);
  steps::HeroAct(room, ACTOR_DO_TURN, 270);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 340, 190);
  room.ScriptSleep(300);
  ChangeView(scene, kClosed, kOpen);
  ShowPuzzleOpen(scene, true);
  room.GetGameState()->SetVar(VarPuzzleOpen, 1);
}

void RevertItem(CRoom400003& room, uint32_t, int) {
  countdown::RevertCountdownItem(steps::SceneOf(room));
}

// Before line 25012: the time ran out and the puzzle closes.
void ClosePuzzle(CRoom400003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  ChangeView(scene, kOpen, kClosed);
  ShowPuzzleOpen(scene, false);
  CGameState& state = *room.GetGameState();
  state.SetVar(VarPuzzleOpen, 0);
  state.SetVar(VarCountdownMs, 0);
}

// After line 25012: the hero takes the former item back out of the door.
void TakeItemBack(CRoom400003& room, uint32_t, int) {
  steps::WalkHeroTo(room, 250, 211);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 260, 190);
  steps::SceneOf(room).AddItem(countdown::kFormerItem);
  room.GetGameState()->SetVar(VarCountdownOn, 0);
}

void Interlude(CRoom400003& room, uint32_t, int) { steps::CutsceneInterlude(room); }

// After line 24186: a countdown still running ends with the item turning
// back.
void EndCountdown(CRoom400003& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  if (state.GetVar(VarCountdownOn) != 1) return;
  state.SetVar(VarCountdownOn, 0);
  steps::SceneOf(room).HeroSay(countdown::kLineItemReverts);
}

}  // namespace

using Hook = steps::LineHook<CRoom400003>;
constexpr Hook kLineActions[] = {
    {23138, OpenPuzzle},
    {countdown::kLineItemReverts, RevertItem},
    {countdown::kLinePuzzleCloses, ClosePuzzle},
};
constexpr Hook kLinesDone[] = {
    {countdown::kLinePuzzleCloses, TakeItemBack},
    {27094, Interlude},
    {kArrivalLine, EndCountdown},
};

}  // namespace room400003

int CRoom400003::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400003::kLineActions, lineIndex, textId);
}

int CRoom400003::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400003::kLinesDone, lineIndex, textId);
}
