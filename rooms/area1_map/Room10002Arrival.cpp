// Room 0x10002's arrival scene of a new game, the departure to room 0x10003
// that follows it, and the line hooks around the room's texts.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10002Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room10002 {

namespace {

constexpr uint32_t kArrivalLine = 2003;
constexpr uint32_t kStepOutLine = 2004;

// The arrival's clips in turn: four holds of a second each, then two clips
// at 3 frames a second.
const steps::ClipStep kArrivalSteps[] = {
    {kArrivalB, kArrivalA, steps::HoldFirst(10, 1, 10)},
    {kArrivalA, kArrivalB, steps::HoldFirst(10, 1, 10)},
    {kArrivalB, kArrivalA, steps::HoldFirst(10, 1, 10)},
    {kArrivalA, kArrivalC, {.repeat = 1, .fps = 3}},
    {kArrivalC, kArrivalD, {.repeat = 1, .fps = 3, .frames = {1, 2, 3, 4, 5, 6}}},
};

void GiveItem(CRoom& room, uint32_t item, uint32_t var) {
  steps::SceneOf(room).AddItem(item);
  room.GetGameState()->SetVar(var, 1);
}

// The hero's double takes the picture down in the hero's place.
void DoubleSwapsThePictures(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kDoubleFirst, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kDoubleShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kDoubleFirst, {.repeat = 1, .fps = 10});
  steps::WaitForFrame(room, kDoubleFirst, 0, WAIT_LAST);
  steps::PlaySound(scene, kDoubleSound);
  steps::Swap(scene, kReplacedPicture, kReplacedClip);
  steps::WaitForClip(room, kDoubleFirst);
  steps::ClipStepAndWait(room, {kDoubleFirst, kDoubleSecond, {.repeat = 1, .frames = {3, 2, 1}}});
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kDoubleShadow, kDoubleSecond}, 0);
}

void UseReceptacle(CRoom10002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kReceptacle);
}

// The hero works the receptacle twice and waits while it runs.
void WorkReceptacle(CRoom10002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  if (CActor* hero = scene.GetHero()) hero->SetIdleVariant(0);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kReceptacle);
  room.ScriptSleep(500);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kReceptacle);
  RunReceptacle(scene);
  steps::WaitForClip(room, kReceptacleClip);
}

void TakeThePictureOnTheRight(CRoom10002& room, uint32_t, int) {
  steps::PickUpItem(room, {kPictureA0007, kItemA0007, kTookA0007, ACTOR_DO_GESTURE_4});
}

void ReplaceThePicture(CRoom10002& room, uint32_t, int) {
  DoubleSwapsThePictures(room);
  room.GetGameState()->SetVar(kPictureReplaced, 1);
}

void TakeWhatThePictureHid(CRoom10002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kReplacedPicture);
  GiveItem(room, kItemA0008, kRoom10002GaveA0008);
  room.GetGameState()->SetVar(kRoom10002SceneFor20001, 1);
}

// Offered every time: the hero holds it at most once.
void TakeTheOfferedItem(CRoom10002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kSpotA0001);
  GiveItem(room, kItemA0001, kRoom10002TookA0001);
}

void TakeTheThreeGifts(CRoom10002& room, uint32_t, int) {
  if (room.GetGameState()->GetVar(kGaveThreeItems) != 0) return;
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kGiftSpot);
  CScene& scene = steps::SceneOf(room);
  for (uint32_t item : {0xA0002u, 0xA0004u}) scene.AddItem(item);
  GiveItem(room, 0xA0009, kGaveThreeItems);
}

// The hero turns to the door and finds the item; the departure follows
// once the conversation lets him go.
void FindTheItemByTheDoor(CRoom10002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kDoorClosed);
  steps::Show(steps::SceneOf(room), kPictureA0006, 0);
  GiveItem(room, kItemA0006, kTookA0006);
  room.GetGameState()->SetVar(kDepartureDue, 1);
  room.GetGameState()->SetVar(kStepOutDue, 0);
}

using Hook = steps::LineHook<CRoom10002>;

constexpr Hook kLineActions[] = {
    {2030, TakeThePictureOnTheRight},
    {2100, ReplaceThePicture},
    {2101, TakeWhatThePictureHid},
    {steps::Texts::Range(2121, 2123), WorkReceptacle},
    {steps::Texts::Range(2126, 2128), WorkReceptacle},
    {steps::Texts::Range(2129, 2134), UseReceptacle},
    {steps::Texts::Range(2164, 2166), UseReceptacle},
    {2033, steps::Pause<1500>},
    {2036, steps::Pause<1500>},
    {2038, steps::Pause<1500>},
    {2070, steps::Pause<600>},
};

constexpr Hook kLinesDone[] = {
    {2067, TakeTheOfferedItem},
    {steps::Texts::Range(2161, 2162), UseReceptacle},
    {2087, TakeTheThreeGifts},
    {2136, UseReceptacle},
    {kStepOutLine, FindTheItemByTheDoor},
};

}  // namespace

}  // namespace room10002

int CRoom10002::PlayArrival() {
  using namespace room10002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::IsVisible(scene, kArrivalB)) {
    steps::PlayClipAndWait(*this, kArrivalB, steps::HoldFirst(10, 1, 10));
    for (const steps::ClipStep& step : kArrivalSteps) steps::ClipStepAndWait(*this, step);
    // The line runs on while the clip plays back.
    scene.HeroSay(kArrivalLine);
    steps::PlayClipAndWait(*this, kArrivalD, {.frames = {6, 5, 4, 3, 2, 1}});
    state->SetVar(kStepOutDue, 1);
  }
  if (state->GetVar(kStepOutDue) == 1) {
    if (CActor* hero = scene.GetHero()) hero->SetPosition(210, 203);
    steps::ShowHero(scene, 1);
    steps::ShowAll(scene, {kArrivalD, kArrivalShadow}, 0);
    steps::WalkHeroTo(*this, 137, 145);
    steps::WalkHeroTo(*this, 227, 117);
    scene.SetTextEnabled(kStepOutLine, true);
    scene.HeroSay(kStepOutLine);
  }
  return 1;
}

int CRoom10002::LeaveAfterArrival() {
  using namespace room10002;
  // Not an exit: nothing can interrupt it, and input stays off for room
  // 0x10003's opening cutscene.
  return steps::ScriptedDeparture(
      *this, {.trigger = kDepartureDue, .target = kNextRoom, .heroFree = true}, [](CRoom& room) {
        steps::WalkHeroTo(room, 165, 115);
        steps::HeroAct(room, ACTOR_DO_TURN, 135);
        room.GetGameState()->SetVar(kLoadingGame, 1);
      });
}

int CRoom10002::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10002::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10002::kLinesDone, lineIndex, textId);
  return 1;
}
