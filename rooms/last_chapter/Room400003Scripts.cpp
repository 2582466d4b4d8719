// Room 0x400003's scripts: the way into the puzzle with the budget the
// countdown left, the answer to room 0x400002's remark, the two exits, the
// countdown, and the line hooks that open and close the puzzle.
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400003.h"
#include "rooms/last_chapter/Room400003Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room400003 {
namespace {

// Left exit back to room 0x400002; right exit to room 0x400005 with VarPuzzleSolved as its
// condition, which room 0x400004 sets to 1 when solved.
const CExit kExits[] = {
    {.rect = {13, 187, 55, 195}, .walkPoint = {59, 206}, .target = 0x400002, .cursor = 7},
    {.rect = {272, 90, 320, 183},
     .walkPoint = {288, 197},
     .target = 0x400005,
     .cursor = 3,
     .conditionVar = VarPuzzleSolved},
};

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
  // Must stay 1 while the hero is in room 0x400004: its CheckSolved sends him back to the door as
  // soon as it reads 0 and he isn't locked.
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
  // With the stored time cleared, a later tap on the door computes the budget from 0.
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
  // Only a countdown marked exactly 1 ends; it is cleared before the line, so a second pass says
  // nothing, and saying kLineItemReverts fires RevertItem through kLineActions, which turns the
  // item back.
  if (state.GetVar(VarCountdownOn) != 1) return;
  state.SetVar(VarCountdownOn, 0);
  steps::SceneOf(room).HeroSay(countdown::kLineItemReverts);
}

}  // namespace

using Hook = steps::LineHook<CRoom400003>;
// These hooks run as their line begins; those in kLinesDone run once it is done.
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

int CRoom400003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  // The || stops at the first 0, so a door tap changes room before the remark or exits are tried;
  // ArrivalRemark returns 1 in every case and never ends the chain.
  if (EnterPuzzle(event) == 0 || ArrivalRemark() == 0 || HandleExits(event) == 0) return 0;
  countdown::StoreCountdown(steps::SceneOf(*this));
  return 1;
}

int CRoom400003::EnterPuzzle(const CRoomEvent& event) {
  using namespace room400003;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPuzzleDoor) return 1;
  CGameState& state = *GetGameState();
  // Written before GotoRoom because room 0x400004's Enter reads VarPuzzleBudget and starts its
  // budget timer from it.
  state.SetVar(VarPuzzleBudget, countdown::PuzzleBudget(state.GetVar(VarCountdownMs)));
  steps::SceneOf(*this).StopAll(1);
  GetOwner()->GotoRoom(kPuzzleRoom);
  return 0;
}

int CRoom400003::ArrivalRemark() {
  using namespace room400003;
  CGameState& state = *GetGameState();
  if (state.GetVar(VarArrivalRemark) != 1) return 1;
  state.SetVar(VarArrivalRemark, 0);
  CScene& scene = steps::SceneOf(*this);
  if (auto* timer = steps::FindTimer(scene, countdown::kTimer)) timer->Stop();
  scene.SetTextEnabled(kArrivalLine, true);
  scene.HeroSay(kArrivalLine);
  return 1;
}

int CRoom400003::HandleExits(const CRoomEvent& event) {
  return ::HandleExits(*this, room400003::kExits, event);
}

int CRoom400003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  CScene& scene = steps::SceneOf(*this);
  countdown::CheckCountdown(scene, countdown::kLinePuzzleCloses);
  ShowExitCursors(scene, room400003::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom400003::OnLineAction(int lineIndex, uint32_t textId, int) {
  // Returns 1 whatever the hooks report.
  steps::RunLineHooks(*this, room400003::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom400003::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room400003::kLinesDone, lineIndex, textId);
  return 1;
}
