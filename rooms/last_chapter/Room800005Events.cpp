// Room 0x800005's scripts of every event: the door, which works once line
// 31088 took its item, the picture taken after the departure scene, the
// call to room 0x800007 and the three exits; and, every frame, the end of
// the flash clip, the exit cursors, the flash's sound and the area timer's
// expiry.
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800005Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800005 {
namespace {

// The exits back to the hub write the flag that tells the hub's Start by
// which door the hero comes, and only once the exit is taken: a walk to the
// exit that a new tap cut short must not leave a flag that places the hero
// at that door when he later leaves by the other one.
const CExit kExits[] = {
    {.rect = {0, 210, 22, 240},
     .walkPoint = {34, 231},
     .target = kHub,
     .cursor = 9,
     .setOnLeave = {{kCameFrom800005Left, 1}},
     .setWhenTaken = true},
    {.rect = {617, 110, 640, 240},
     .walkPoint = {602, 235},
     .target = kHub,
     .cursor = 5,
     .setOnLeave = {{kCameFrom800005Right, 1}},
     .setWhenTaken = true},
    {.rect = {530, 60, 552, 177},
     .walkPoint = {521, 197},
     .target = kRoom800004,
     .cursor = 4,
     .conditionVar = kDoorOpen},
};

}  // namespace
}  // namespace room800005

int CRoom800005::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                         int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  OperateDoor(event);
  AnimateIdle();
  if (TakeItem(event) == 0 || HandleExits(event) == 0) return 0;
  area80::StoreAreaTimer(steps::SceneOf(*this), area80::kAreaTimer);
  return 1;
}

void CRoom800005::OperateDoor(const CRoomEvent& event) {
  using namespace room800005;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor ||
      GetGameState()->GetVar(kDoorUsable) != 1) {
    return;
  }
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 527, 190);
  steps::ToggleDoor(steps::SceneOf(*this), kDoorRow);
}

int CRoom800005::TakeItem(const CRoomEvent& event) {
  using namespace room800005;
  if (event.type == EVT_USE && static_cast<uint32_t>(event.a) == kPicture &&
      GetGameState()->GetVar(kDeparted) == 1) {
    steps::PickUpItem(*this, {kPicture, kGivenItem, kPictureTaken, ACTOR_DO_GESTURE_5});
  }
  return area80::CallToRoom800007(*this);
}

int CRoom800005::HandleExits(const CRoomEvent& event) {
  using namespace room800005;
  return ::HandleExits(*this, kExits, event);
}

int CRoom800005::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                             int32_t wy) {
  using namespace room800005;
  CScene& scene = steps::SceneOf(*this);
  if (steps::ClipDone(scene, kFlash)) steps::Show(scene, kFlash, 0);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  steps::SoundOnFrame(scene, kFlash, 6, kFlashSound);
  area80::CheckAreaTimer(scene, area80::kAreaTimer);
  return 1;
}
