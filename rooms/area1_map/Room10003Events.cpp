// Room 0x10003's events: the scripted arrival while it is due, else the two
// exits, the door, the two departures with the group to room 0x10005 and
// the ambient cycle; and the exit cursors.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10003 {

namespace {

const CExit kExits[] = {
    {.rect = {300, 90, 326, 173},
     .walkPoint = {340, 194},
     .target = 0x10002,
     .cursor = 10,
     .conditionVar = kDoor10002Open},
    {.rect = {0, 60, 35, 145}, .walkPoint = {22, 153}, .target = 0x10004, .cursor = 10}};

// One side of the door: the clip used, the direction it plays in, the frame
// it is left on (-1: its first), the clip that takes its place, the open
// state it needs and the one it leaves, and its sound.
struct DoorSide {
  uint32_t clip;
  int direction;
  int endFrame;
  uint32_t other;
  int32_t needs;
  int32_t leaves;
  uint32_t sound;
};
// The closed door plays backward to open.
constexpr DoorSide kOpenDoor = {kDoorClosed, steps::kBackward, 6, kDoorOpen, 0, 1, kDoorOpenSound};
constexpr DoorSide kCloseDoor = {kDoorOpen, steps::kOwnSetting, -1, kDoorClosed, 1,
                                 0,         kDoorCloseSound};

void OperateDoorSide(CRoom& room, const DoorSide& side) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 330, 172);
  if (state.GetVar(kDoor10002Open) != side.needs) return;
  state.SetVar(kDoor10002Open, side.leaves);
  steps::PlaySoundLooped(scene, side.sound, 1);
  steps::PlayClipAndWait(room, side.clip, {.repeat = 1, .direction = side.direction});
  if (side.endFrame < 0) {
    steps::ToFirstFrame(scene, side.clip);
  } else if (CAnimSprite* clip = steps::FindClip(scene, side.clip)) {
    clip->SetFrame(side.endFrame);
  }
  steps::Swap(scene, side.other, side.clip);
}

// The hero leaves the room inside the departure's clip.
void DepartWithFirstState(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::Show(scene, kFirstDeparture, 1);
  steps::ShowHero(scene, 0);
  steps::ShowAll(scene, {kFirstStateChild, kFirstStateClip}, 0);
  steps::PlayClip(scene, kFirstDeparture, {.repeat = 1});
  steps::PlaySound(scene, kDepartureSoundA);
  steps::PlaySound(scene, kDepartureSoundB);
  steps::WaitForFrame(room, kFirstDeparture, 0, WAIT_LAST);
  room.GetGameState()->SetVar(kFirstState, 0);
  room.GetGameState()->SetVar(kRoom10005SequenceDue, 1);
}

void DepartWithSecondState(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::InputOff(scene);
  steps::Show(scene, kSecondDeparture, 1);
  steps::ShowHero(scene, 0);
  steps::ShowAll(scene, {kSecondStateChild, kSecondStateClip}, 0);
  steps::PlayClipAndWait(room, kSecondDeparture, {.repeat = 1});
  room.GetGameState()->SetVar(kRoom10003SecondState, 0);
}

}  // namespace

}  // namespace room10003

int CRoom10003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room10003;
  if (GetGameState()->GetVar(kOpeningArrival) == 1) return ArrivalCutscene();
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  if (DepartureScenes(event) == 0) return 0;
  AnimateAmbient();
  return 1;
}

int CRoom10003::HandleExits(const CRoomEvent& event) {
  return ::HandleExits(*this, room10003::kExits, event);
}

void CRoom10003::OperateDoor(const CRoomEvent& event) {
  using namespace room10003;
  if (event.type != EVT_USE) return;
  const auto a = static_cast<uint32_t>(event.a);
  if (a == kDoorClosed) OperateDoorSide(*this, kOpenDoor);
  if (a == kDoorOpen) OperateDoorSide(*this, kCloseDoor);
}

int CRoom10003::DepartureScenes(const CRoomEvent& event) {
  using namespace room10003;
  if (event.type == EVT_ITEM_USE && (steps::ItemUsedOn(event, kItemA0042, kSpot) ||
                                     steps::ItemUsedOn(event, kItemA0003, kSpot))) {
    steps::HeroAct(*this, ACTOR_DO_TURN, 180);
  }
  if (steps::ScriptedDeparture(*this, {.trigger = kDepartFirst, .target = 0x10005},
                               &DepartWithFirstState) == 0) {
    return 0;
  }
  return steps::ScriptedDeparture(*this, {.trigger = kDepartSecond, .target = 0x10005},
                                  &DepartWithSecondState);
}

int CRoom10003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  ShowExitCursors(steps::SceneOf(*this), room10003::kExits, {type, a, b, x, y, wx, wy});
  return 1;
}
