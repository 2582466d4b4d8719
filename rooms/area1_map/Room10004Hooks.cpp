// Room 0x10004's line hooks: pictures taken with lines, the figure's
// gestures and its stillness, the hero's pose sequence, items traded and
// given, and the way out after the conversation.
#include <initializer_list>

#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10004Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10004 {

namespace {

// The figure's sound holds while the figure stands still.
void PauseFigureSound(CScene& scene) {
  if (auto* sound = steps::FindSound(scene, kFigureSound)) sound->SetCommand(SOUNDCMD_PAUSE);
}

// The pose's middle: the first clip plays in the hero's place, then the
// middle clip shows its two frames in turn with its sound.
void PoseMiddle(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::PlayClipAndWait(room, kPoseFirst, {.repeat = 1, .fps = 5});
  steps::SetPlayback(scene, kPoseMiddle, {.repeat = 1, .fps = 1, .frames = {1, 2, 1, 2}});
  steps::Swap(scene, kPoseMiddle, kPoseFirst);
  steps::PlaySoundLooped(scene, kPoseSound, 1);
  steps::PlayClipAndWait(room, kPoseMiddle);
}

// The pose's start: the first clip and its shadow in the hero's place.
void PoseStart(CScene& scene) {
  steps::Show(scene, kPoseFirst, 1);
  steps::ShowHero(scene, 0);
  if (steps::ShadowsOn()) steps::Show(scene, kPoseShadow, 1);
}

// The pose's end: the last clip, which the caller has shown, plays backward
// and gives the hero back.
void PoseEnd(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPoseMiddle, 0);
  steps::PlayClipAndWait(room, kPoseLast, {.repeat = 1, .fps = 5, .direction = steps::kBackward});
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kPoseLast, kPoseShadow}, 0);
}

// The hero strikes the pose and comes out of it at once, the figure let go.
void StrikeThePose(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  const uint32_t spot[] = {kPoseSpot};
  steps::AddInteractive(scene, spot);
  PoseStart(scene);
  PoseMiddle(room);
  state.SetVar(kPoseHeld, 0);
  steps::PlaySound(scene, kFigureSound);
  state.SetVar(kFigureStopped, 0);
  steps::ShowAll(scene, {kPoseLast, kIdleFirst}, 1);
  PoseEnd(room);
}

// A gesture of the figure: once its first idle clip has finished, the
// cycle's clips give way to the gesture's clips in turn, each played its
// passes in its direction, then the first idle clip plays again.
struct GestureClip {
  uint32_t clip;
  int passes;
  int direction;
};
using steps::kBackward;
using steps::kForward;
constexpr int kItsOwn = steps::kOwnSetting;
void Gesture(CRoom& room, std::initializer_list<GestureClip> clips) {
  CScene& scene = steps::SceneOf(room);
  steps::WaitForClip(room, kIdleFirst);
  steps::ShowAll(scene, {kIdleFirst, kIdleSecond, kIdleThird}, 0);
  uint32_t previous = 0;
  for (const GestureClip& step : clips) {
    if (previous != 0) steps::Show(scene, previous, 0);
    steps::Show(scene, step.clip, 1);
    steps::PlayClipAndWait(room, step.clip, {.repeat = step.passes, .direction = step.direction});
    previous = step.clip;
  }
  steps::Swap(scene, kIdleFirst, previous);
  steps::PlayClip(scene, kIdleFirst, {.repeat = 1});
}

void FigureGesturesA(CRoom10004& room, uint32_t, int) {
  Gesture(room, {{kGestureA, 1, kForward}, {kGestureAHeld, 2, kItsOwn}, {kGestureA, 1, kBackward}});
}

void FigureGesturesB(CRoom10004& room, uint32_t, int) {
  Gesture(room, {{kGestureB, 1, kForward}, {kGestureBHeld, 2, kItsOwn}, {kGestureB, 1, kBackward}});
}

void FigureGesturesC(CRoom10004& room, uint32_t, int) {
  Gesture(room, {{kGestureC, 1, kForward}, {kGestureCHeld, 3, kItsOwn}, {kGestureC, 1, kBackward}});
}

void FigureGesturesD(CRoom10004& room, uint32_t, int) {
  Gesture(room, {{kGestureD, 1, kForward}, {kGestureDHeld, 2, kItsOwn}, {kGestureD, 1, kBackward}});
}

// B's start and hold, then D's hold and end.
void FigureGesturesBThenD(CRoom10004& room, uint32_t, int) {
  Gesture(room, {{kGestureB, 1, kForward},
                 {kGestureBHeld, 2, kItsOwn},
                 {kGestureDHeld, 2, kItsOwn},
                 {kGestureD, 1, kBackward}});
}

// The pictures the hero takes with lines.
void TakeTheUpperRightPicture(CRoom10004& room, uint32_t, int) {
  steps::PickUpItem(room,
                    {kUpperRightPicture, kItemA0045, kTookUpperRightPicture, ACTOR_DO_GESTURE_4});
}

void TakeTheLowerLeftPicture(CRoom10004& room, uint32_t, int) {
  steps::PickUpItem(room,
                    {kLowerLeftPicture, kItemA0047, kTookLowerLeftPicture, ACTOR_DO_GESTURE_4});
}

void TakeTheLowerRightPicture(CRoom10004& room, uint32_t, int) {
  steps::PickUpItem(room,
                    {kLowerRightPicture, kItemA0043, kTookLowerRightPicture, ACTOR_DO_GESTURE_3});
}

void LeaveThePose(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPoseLast, 1);
  steps::Show(scene, kIdleFirst, 0);
  PoseEnd(room);
}

// The figure holds still for a while on two frames of its second clip;
// line 4057 lets it go on.
void FigureHoldsStill(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WaitForClip(room, kIdleFirst);
  PauseFigureSound(scene);
  StopIdleCycle(scene);
  steps::ShowAll(scene, {kIdleFirst, kIdleThird}, 0);
  steps::PlayClipAndWait(room, kIdleSecond, {.repeat = 3, .fps = 4, .frames = {3, 4}});
  steps::PlayClip(scene, kIdleSecond, {.repeat = 8});
}

void FigureGoesOn(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WaitForClip(room, kIdleSecond);
  steps::PlaySound(scene, kFigureSound);
  steps::Swap(scene, kIdleFirst, kIdleSecond);
  // The second clip, hidden, goes back to all its frames at 10 a second.
  if (CAnimSprite* clip = steps::FindClip(scene, kIdleSecond)) clip->SetMode(ANIM_ALL);
  steps::SetPlayback(scene, kIdleSecond, {.fps = 10});
  steps::PlayClip(scene, kIdleFirst, {.repeat = 1});
}

void TradeTheItemAfterThePose(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(kItemA0049, 0);
  scene.AddItem(kItemA0107);
}

// The hero stays in the pose: the figure stops at its next event.
void HeroHoldsThePose(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveInteractive(kPoseSpot, 0);
  PoseStart(scene);
  PoseMiddle(room);
  PauseFigureSound(scene);
  room.GetGameState()->SetVar(kPoseHeld, 1);
}

void FigureGivesTwoItems(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(kItemA0107, 0);
  scene.AddItem(kItemA0049);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kPoseSpot);
  scene.AddItem(kItemA0041);
  scene.AddItem(kItemA0044);
  room.GetGameState()->SetVar(kGaveTwoItems, 1);
  scene.SetTextEnabled(kPoseLine, false);
}

void StepBackToTheFigure(CRoom10004& room, uint32_t, int) {
  steps::SceneOf(room).ShowInventory(0);
  steps::WalkHeroTo(room, 112, 182);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

void WalkOutAfterTheTalk(CRoom10004& room, uint32_t, int) {
  steps::WalkHeroTo(room, 304, 180);
  room.GetGameState()->SetVar(kDepartureDue, 1);
}

void PlayTheLineSound(CRoom10004& room, uint32_t, int) {
  steps::PlaySound(steps::SceneOf(room), kLineSound);
}

using Hook = steps::LineHook<CRoom10004>;

constexpr Hook kLineActions[] = {
    {4008, TakeTheUpperRightPicture}, {4012, TakeTheLowerLeftPicture},
    {4025, TakeTheLowerRightPicture}, {4064, LeaveThePose},
    {{4098, 4103}, StrikeThePose},
};

constexpr Hook kLinesDone[] = {
    {4040, FigureGesturesB},
    {4043, FigureGesturesC},
    {4048, FigureGesturesBThenD},
    {4050, FigureGesturesD},
    {{4046, 4052, 4060}, FigureGesturesA},
    {4055, FigureHoldsStill},
    {4057, FigureGoesOn},
    {{4098, 4103}, TradeTheItemAfterThePose},
    {kPoseLine, HeroHoldsThePose},
    {4066, FigureGivesTwoItems},
    {{kRefusalLine, 4102}, StepBackToTheFigure},
    {{4100, 4105}, WalkOutAfterTheTalk},
    {4106, PlayTheLineSound},
};

}  // namespace

}  // namespace room10004

int CRoom10004::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10004::kLineActions, lineIndex, textId);
}

int CRoom10004::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10004::kLinesDone, lineIndex, textId);
}
