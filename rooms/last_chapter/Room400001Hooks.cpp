// Room 0x400001's line hooks: the hero's turns and gestures, the making of
// the countdown item before line 23110, the deliveries the lines make, the
// scene of line 23120 that hands over two items, the departure after line
// 23107, the interlude cutscene and the countdown's item turning back.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400001.h"
#include "rooms/last_chapter/Room400001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400001 {
namespace {

// The countdown item is made in front of 0xE1604 from the hero's item.
void MakeCountdownItem(CRoom400001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kFaced);
  steps::Show(scene, kMakeFirst, 1);
  scene.RemoveItem(countdown::kFormerItem, 0);
  steps::PlayClipAndWait(room, kMakeFirst, {.repeat = 8, .fps = 5});
  steps::Swap(scene, kMakeSecond, kMakeFirst);
  steps::PlayClipAndWait(room, kMakeSecond, {.repeat = 10});
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kFaced);
  steps::Show(scene, kMakeSecond, 0);
  countdown::StartCountdown(scene);
}

// The hero, hidden, is played by 0x2170E, which takes picture 0x10803
// away at its frame 15; he stands again where the clip left him.
void HeroTakesThePictureDown(CRoom400001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kTakingThePicture, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, kTakingThePicture, {.repeat = 1, .fps = 10});
  steps::WaitForFrame(room, kTakingThePicture, 15);
  steps::Show(scene, kPictureTakenDown, 0);
  steps::WaitForClip(room, kTakingThePicture);
  room.GetGameState()->SetVar(kPictureGone, 1);
  scene.AddItem(kItemA0283);
  scene.AddItem(kItemA0286);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(233, 167);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kTakingThePicture, 0);
}

void RevertItem(CRoom400001& room, uint32_t, int) {
  countdown::RevertCountdownItem(steps::SceneOf(room));
}

void HeroTurnsAway(CRoom400001& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 180); }

void HeroPointsAtTheFacedSpot(CRoom400001& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kFaced);
}

// The first two of the three deliveries, made by the lines themselves.
void DeliverTheFirst(CRoom400001& room, uint32_t, int) {
  Deliver(steps::SceneOf(room), kDeliverA02AC);
}

void DeliverTheSecond(CRoom400001& room, uint32_t, int) {
  Deliver(steps::SceneOf(room), kDeliverA0284);
}

void HeroDeliversTheSecond(CRoom400001& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPlace);
  Deliver(steps::SceneOf(room), kDeliverA0284);
}

void LeaveTheAreaNext(CRoom400001& room, uint32_t, int) {
  room.GetGameState()->SetVar(kLeaveArea, 1);
}

void Interlude(CRoom400001& room, uint32_t, int) { steps::CutsceneInterlude(room); }

}  // namespace

using Hook = steps::LineHook<CRoom400001>;

constexpr Hook kLineActions[] = {
    {countdown::kLineItemReverts, RevertItem},
    {23098, HeroTurnsAway},
    {23020, HeroPointsAtTheFacedSpot},
    {23110, MakeCountdownItem},
    {23111, DeliverTheFirst},
    {23114, DeliverTheSecond},
    {23116, HeroDeliversTheSecond},
    {23120, HeroTakesThePictureDown},
};

constexpr Hook kLinesDone[] = {
    {23107, LeaveTheAreaNext},
    {27094, Interlude},
};

}  // namespace room400001

int CRoom400001::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400001::kLineActions, lineIndex, textId);
}

int CRoom400001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400001::kLinesDone, lineIndex, textId);
}
