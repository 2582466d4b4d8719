// Room 0x10005's events: the handler chain (the scripted sequence has a
// file of its own, the arrival animation stands beside Start), the object
// that reveals the item and the item taken, the right-hand exit to the
// travel map or room 0x20006, the departure to room 0x10003 after line
// 5002, and the exit cursor.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10005Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10005 {

namespace {

// The right-hand edge, whichever room it leads to.
constexpr RECT kEdge = {300, 141, 320, 206};

const CExit kExits[] = {
    // Before the sequence: to the travel map.
    {.rect = kEdge,
     .walkPoint = {319, 197},
     .target = 0x10001,
     .cursor = kExitCursor,
     .conditionVar = kRoom10005SequenceRan,
     .conditionValue = 0,
     .skipWhenInside = true},
    // After it: no walk, and the curtain's departure to room 0x20006 takes
    // it on at once.
    {.rect = kEdge,
     .target = 0,
     .cursor = kExitCursor,
     .conditionVar = kRoom10005SequenceRan,
     .conditionValue = 1,
     .noWalk = true,
     .setOnLeave = {{kCurtainDue, 1}}}};

// After the sequence the edge leads to room 0x20006: the view goes dark
// for a while first, with the hero stopped where he stands.
void DrawCurtain(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::StopHero(scene);
  if (CSprite* curtain = steps::FindSprite(scene, kCurtain)) {
    curtain->SetPosition(scene.GetCamera().x, 0);
  }
  steps::Show(scene, kCurtain, 1);
  room.ScriptSleep(3000);
}
constexpr steps::Departure kCurtainDeparture = {kCurtainDue, 0x20006};

}  // namespace

}  // namespace room10005

int CRoom10005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room10005;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (GetGameState()->GetVar(kRoom10005SequenceDue) == 1) RunCutsceneSequence();
  RevealItem(event);
  if (HandleExits(event) == 0 || DepartAfterLine() == 0) return 0;
  TakeItem(event);
  AnimateArrival();
  return 1;
}

void CRoom10005::RevealItem(const CRoomEvent& event) {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kRevealClip ||
      state->GetVar(kRoom10005ItemRevealed) != 0) {
    return;
  }
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kRevealClip);
  state->SetVar(kRoom10005ItemRevealed, 1);
  steps::PlayClip(scene, kRevealClip, {.repeat = 1, .direction = steps::kForward});
  steps::PlaySound(scene, kRevealSound);
  // Its item already taken (as a saved game may hold), it only plays.
  if (state->GetVar(kRoom10005ItemTaken) == 0) {
    steps::WaitForClip(*this, kRevealClip);
    steps::Swap(scene, kItemPicture, kRevealClip);
  }
  scene.RemoveInteractive(kRevealClip, 0);
}

int CRoom10005::HandleExits(const CRoomEvent& event) {
  using namespace room10005;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  return steps::ScriptedDeparture(*this, kCurtainDeparture, &DrawCurtain);
}

int CRoom10005::DepartAfterLine() {
  using namespace room10005;
  CScene& scene = steps::SceneOf(*this);
  // Played backward after line 5002, the clip's last frame is where it
  // started from.
  if (steps::IsVisible(scene, kLineClip) &&
      steps::ShowsFrame(scene, kLineClip, steps::kLastFrame)) {
    steps::ShowHero(scene, 0);
    steps::Show(scene, kDepartureClip, 1);
    steps::ShowAll(scene, {kLineClip, kSceneClip}, 0);
    steps::PlayClip(scene, kDepartureClip, {.repeat = 1});
  }
  if (steps::ClipDone(scene, kDepartureClip)) {
    GetGameState()->SetVar(kRoom10003SecondState, 1);
    scene.StopAll(1);
    GetOwner()->GotoRoom(0x10003);
    return 0;
  }
  return 1;
}

void CRoom10005::TakeItem(const CRoomEvent& event) {
  using namespace room10005;
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kItemPicture) {
    steps::PickUpItem(*this, {kItemPicture, kItem, kRoom10005ItemTaken, ACTOR_DO_GESTURE_4});
    steps::Show(steps::SceneOf(*this), kTakenPicture, 1);
  }
}

int CRoom10005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room10005::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}
