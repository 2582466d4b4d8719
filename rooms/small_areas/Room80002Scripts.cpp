// Room 0x80002's scripts: its two exits, the door the player may work once
// the dialogue has opened it, the item the animations give, the occasional
// animation on its timer, the animation that plays when the hero first comes
// near, and the gestures and door of its line hooks.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80002.h"
#include "rooms/small_areas/Room80002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80002 {
namespace {

const CExit kExits[] = {
    {.rect = {0, 105, 15, 225},
     .walkPoint = {0, 211},
     .target = 0x80001,
     .cursor = 9,
     .skipWhenInside = true},
    {.rect = {161, 62, 177, 145},
     .walkPoint = {185, 155},
     .target = 0x80003,
     .cursor = 3,
     .conditionVar = kDoorOpen},
};

// Where the hero stands when the one-time animation plays.
constexpr RECT kApproach{82, 167, 117, 184};

// Where the hero stops to work the door.
void DoorGesture(CRoom& room) { steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 182, 145); }

// The dialogue works the animation 0x21206 through a frame list.
void WorkAnimation(CRoom& room, std::vector<int> frames) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kWorked);
  steps::PlayClipAndWait(room, kWorked, {.repeat = 1, .frames = std::move(frames)});
}

void HeroGesturesAtTheLowSpot(CRoom80002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, 0xE1105);
}

void HeroGesturesAtTheHighSpot(CRoom80002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, 0xE1102);
}

using Hook = steps::LineHook<CRoom80002>;

constexpr Hook kLineActions[] = {
    {18019, HeroGesturesAtTheLowSpot},
    {18033, HeroGesturesAtTheHighSpot},
};

// The dialogue opens the door whatever it stood at, and hands it to the
// player from then on.
void HeroOpensTheDoor(CRoom80002& room, uint32_t, int) {
  DoorGesture(room);
  CGameState* state = room.GetGameState();
  state->SetVar(kDoorOpen, 0);
  steps::ToggleDoor(steps::SceneOf(room), kDoorStep);
  state->SetVar(kDoorFree, 1);
}

void HeroWorksTheAnimationForward(CRoom80002& room, uint32_t, int) {
  WorkAnimation(room, {1, 2, 3});
}

void HeroWorksTheAnimationBack(CRoom80002& room, uint32_t, int) { WorkAnimation(room, {3, 2, 1}); }

constexpr Hook kLinesDone[] = {
    {18005, HeroOpensTheDoor},
    {18028, HeroWorksTheAnimationForward},
    {18029, HeroWorksTheAnimationBack},
};

}  // namespace
}  // namespace room80002

int CRoom80002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  TakeItem(event);
  AnimateIdle();
  return TriggerOnApproach();
}

int CRoom80002::HandleExits(const CRoomEvent& event) {
  using namespace room80002;
  return ::HandleExits(*this, kExits, event);
}

int CRoom80002::OperateDoor(const CRoomEvent& event) {
  using namespace room80002;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return 1;
  if (GetGameState()->GetVar(kDoorFree) != 1) return 1;
  DoorGesture(*this);
  steps::ToggleDoor(steps::SceneOf(*this), kDoorStep);
  return 1;
}

int CRoom80002::TakeItem(const CRoomEvent& event) {
  using namespace room80002;
  const auto a = static_cast<uint32_t>(event.a);
  if (event.type != EVT_USE || (a != kGiver && a != kGiverCopy)) return 1;
  CScene& scene = steps::SceneOf(*this);
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_3, a);
  scene.AddItem(kItem);
  steps::ShowAll(scene, {kGiver, kGiverCopy}, 0);
  GetGameState()->SetVar(kItemTaken, 1);
  return 1;
}

int CRoom80002::AnimateIdle() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kTimer)) {
    if (CAnimSprite* clip = steps::FindClip(scene, kOccasional)) clip->SetRepeatCount(1);
    steps::Show(scene, kOccasional, 1);
    steps::PlayClip(scene, kOccasional);
  }
  if (steps::ClipDone(scene, kOccasional)) {
    steps::Show(scene, kOccasional, 0);
    steps::StartTimer(scene, kTimer, 5000, 15000);
  }
  return 1;
}

int CRoom80002::TriggerOnApproach() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kApproached) != 0 || !steps::HeroIn(scene, kApproach)) return 1;
  GetGameState()->SetVar(kApproached, 1);
  steps::Show(scene, kOnApproach, 1);
  steps::PlayClipAndWait(*this, kOnApproach, {.repeat = 1});
  steps::Show(scene, kOnApproach, 0);
  return 1;
}

int CRoom80002::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  // The sound goes with the frame, shown or not.
  if (steps::ShowsFrame(scene, kOccasional, 9)) steps::PlaySound(scene, kOccasionalSound);
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  return 1;
}

int CRoom80002::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80002::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom80002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80002::kLinesDone, lineIndex, textId);
  return 1;
}
