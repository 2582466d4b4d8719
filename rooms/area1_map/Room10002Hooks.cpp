// Room 0x10002's line hooks: items given and taken with lines, the
// receptacle worked, the hero double that replaces a picture, pauses, and
// the item by the door that ends the arrival scene.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10002 {

namespace {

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
  for (uint32_t item : {kItemA0002, kItemA0004}) scene.AddItem(item);
  GiveItem(room, kItemA0009, kGaveThreeItems);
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
    {{2121, 2122, 2123, 2126, 2127, 2128}, WorkReceptacle},
    {{2129, 2130, 2131, 2132, 2133, 2134, 2164, 2165, 2166}, UseReceptacle},
    {{2033, 2036, 2038}, steps::Pause<1500>},
    {2070, steps::Pause<600>},
};

constexpr Hook kLinesDone[] = {
    {2067, TakeTheOfferedItem}, {{2161, 2162}, UseReceptacle},        {2087, TakeTheThreeGifts},
    {2136, UseReceptacle},      {kStepOutLine, FindTheItemByTheDoor},
};

}  // namespace

}  // namespace room10002

int CRoom10002::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10002::kLineActions, lineIndex, textId);
}

int CRoom10002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10002::kLinesDone, lineIndex, textId);
}
