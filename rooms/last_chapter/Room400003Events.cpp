// Room 0x400003's event scripts: the way into the puzzle with the budget
// the countdown left, the answer to room 0x400002's remark, the two exits
// and, every frame, the countdown and the exit cursors.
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

// The left exit leads back to room 0x400002; the right one, to room 0x400005, carries
// VarPuzzleSolved as its condition, the variable room 0x400004 sets to 1 once every tile is home.
const CExit kExits[] = {
    {.rect = {13, 187, 55, 195}, .walkPoint = {59, 206}, .target = 0x400002, .cursor = 7},
    {.rect = {272, 90, 320, 183},
     .walkPoint = {288, 197},
     .target = 0x400005,
     .cursor = 3,
     .conditionVar = VarPuzzleSolved},
};

}  // namespace
}  // namespace room400003

int CRoom400003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  // The door tap is tried first, so a room change ends the event before the exits see it; a 0 from
  // either step also skips storing the countdown.
  if (EnterPuzzle(event) == 0) return 0;
  ArrivalRemark();
  if (HandleExits(event) == 0) return 0;
  countdown::StoreCountdown(steps::SceneOf(*this));
  return 1;
}

int CRoom400003::EnterPuzzle(const CRoomEvent& event) {
  using namespace room400003;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPuzzleDoor) return 1;
  CGameState& state = *GetGameState();
  // Stored before the room change because room 0x400004's Enter reads VarPuzzleBudget into its
  // records and starts its budget timer from it.
  state.SetVar(VarPuzzleBudget, countdown::PuzzleBudget(state.GetVar(VarCountdownMs)));
  steps::SceneOf(*this).StopAll(1);
  GetOwner()->GotoRoom(kPuzzleRoom);
  return 0;
}

void CRoom400003::ArrivalRemark() {
  using namespace room400003;
  CGameState& state = *GetGameState();
  // Runs only when the variable is exactly 1, and clears it at once, so the remark is said once
  // per setting.
  if (state.GetVar(VarArrivalRemark) != 1) return;
  state.SetVar(VarArrivalRemark, 0);
  CScene& scene = steps::SceneOf(*this);
  if (auto* timer = steps::FindTimer(scene, countdown::kTimer)) timer->Stop();
  steps::EnableAndSay(scene, kArrivalLine);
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
