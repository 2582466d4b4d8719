// Room 0x80002's events: its two exits, the door the player may work once
// the dialogue has opened it, the item the animations give, the occasional
// animation on its timer, and the animation that plays when the hero first
// comes near.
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

}  // namespace

void DoorGesture(CRoom& room) { steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 182, 145); }

}  // namespace room80002

int CRoom80002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  TakeItem(event);
  AnimateIdle();
  TriggerOnApproach();
  return 1;
}

int CRoom80002::HandleExits(const CRoomEvent& event) {
  using namespace room80002;
  return ::HandleExits(*this, kExits, event);
}

void CRoom80002::OperateDoor(const CRoomEvent& event) {
  using namespace room80002;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return;
  if (GetGameState()->GetVar(kDoorFree) != 1) return;
  DoorGesture(*this);
  steps::ToggleDoor(steps::SceneOf(*this), kDoorWithFlag);
}

void CRoom80002::TakeItem(const CRoomEvent& event) {
  using namespace room80002;
  const auto a = static_cast<uint32_t>(event.a);
  if (event.type != EVT_USE || (a != kGiver && a != kGiverCopy)) return;
  CScene& scene = steps::SceneOf(*this);
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_3, a);
  scene.AddItem(kItem);
  steps::ShowAll(scene, {kGiver, kGiverCopy}, 0);
  GetGameState()->SetVar(kItemTaken, 1);
}

void CRoom80002::AnimateIdle() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kTimer)) {
    steps::Show(scene, kOccasional, 1);
    steps::PlayClip(scene, kOccasional, {.repeat = 1});
  }
  if (steps::ClipDone(scene, kOccasional)) {
    steps::Show(scene, kOccasional, 0);
    steps::StartTimer(scene, kTimer, 5000, 15000);
  }
}

void CRoom80002::TriggerOnApproach() {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kApproached) != 0 || !steps::HeroIn(scene, kApproach)) return;
  GetGameState()->SetVar(kApproached, 1);
  steps::PlayClipAndWait(*this, kOnApproach, {.repeat = 1});
  steps::Show(scene, kOnApproach, 0);
}

int CRoom80002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80002;
  CScene& scene = steps::SceneOf(*this);
  // The sound goes with the frame, shown or not.
  if (steps::ShowsFrame(scene, kOccasional, 9)) steps::PlaySound(scene, kOccasionalSound);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  return 1;
}
