// Room 0x10004's line hooks: pictures taken with lines, the figure's
// gestures and its stillness, the hero's pose sequence, items traded and
// given, and the way out after the conversation.
#include <vector>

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
  steps::PlayClipAndWait(room, kPoseFirst, 1, 5);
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

// The pose's end: the last clip plays backward and gives the hero back.
void PoseEnd(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPoseMiddle, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, kPoseLast)) clip->SetDirection(1);
  steps::PlayClipAndWait(room, kPoseLast, 1, 5);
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
// cycle's clips give way to the gesture's clips in turn, then the first idle
// clip plays again.
struct GestureClip {
  uint32_t clip;
  int passes;
  int direction;
};
void Gesture(CRoom& room, const std::vector<GestureClip>& clips) {
  CScene& scene = steps::SceneOf(room);
  steps::WaitForClip(room, kIdleFirst);
  steps::ShowAll(scene, {kIdleFirst, kIdleSecond, kIdleThird}, 0);
  uint32_t previous = 0;
  for (const GestureClip& step : clips) {
    if (previous != 0) steps::Show(scene, previous, 0);
    if (CAnimSprite* clip = steps::FindClip(scene, step.clip); clip && step.direction >= 0) {
      clip->SetDirection(step.direction);
    }
    steps::PlayClipAndWait(room, step.clip, step.passes);
    previous = step.clip;
  }
  if (CAnimSprite* clip = steps::FindClip(scene, kIdleFirst)) clip->SetRepeatCount(1);
  steps::Swap(scene, kIdleFirst, previous);
  steps::PlayClip(scene, kIdleFirst);
}

// The figure's gestures after lines.
struct GestureRow {
  uint32_t text;
  std::vector<GestureClip> clips;
};
const GestureRow kGestures[] = {
    {4040, {{kGestureB, 1, 0}, {kGestureBHeld, 2, -1}, {kGestureB, 1, 1}}},
    {4043, {{kGestureC, 1, 0}, {kGestureCHeld, 3, -1}, {kGestureC, 1, 1}}},
    {4048, {{kGestureB, 1, 0}, {kGestureBHeld, 2, -1}, {kGestureDHeld, 2, -1}, {kGestureD, 1, 1}}},
    {4050, {{kGestureD, 1, 0}, {kGestureDHeld, 2, -1}, {kGestureD, 1, 1}}},
    {4046, {{kGestureA, 1, 0}, {kGestureAHeld, 2, -1}, {kGestureA, 1, 1}}},
    {4052, {{kGestureA, 1, 0}, {kGestureAHeld, 2, -1}, {kGestureA, 1, 1}}},
    {4060, {{kGestureA, 1, 0}, {kGestureAHeld, 2, -1}, {kGestureA, 1, 1}}},
};

void FigureGesture(CRoom10004& room, uint32_t textId, int) {
  for (const GestureRow& row : kGestures) {
    if (row.text == textId) Gesture(room, row.clips);
  }
}

// The pictures the hero takes with lines.
struct PictureLine {
  uint32_t text;
  steps::PickUp pickUp;
};
constexpr PictureLine kPictureLines[] = {
    {4008, {kUpperRightPicture, kItemA0045, kTookUpperRightPicture, ACTOR_DO_GESTURE_4}},
    {4012, {kLowerLeftPicture, kItemA0047, kTookLowerLeftPicture, ACTOR_DO_GESTURE_4}},
    {4025, {kLowerRightPicture, kItemA0043, kTookLowerRightPicture, ACTOR_DO_GESTURE_3}}};

void TakeThePictureOfTheLine(CRoom10004& room, uint32_t textId, int) {
  for (const PictureLine& row : kPictureLines) {
    if (row.text == textId) steps::PickUpItem(room, row.pickUp);
  }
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
  CAnimSprite* second = steps::FindClip(scene, kIdleSecond);
  if (second == nullptr) return;
  steps::ApplyPlayback(*second, {.repeat = 3, .fps = 4, .frames = {3, 4}});
  second->Play(PLAY_PLAYING);
  steps::WaitForClip(room, kIdleSecond);
  second->SetRepeatCount(8);
  second->Play(PLAY_PLAYING);
}

void FigureGoesOn(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WaitForClip(room, kIdleSecond);
  steps::PlaySound(scene, kFigureSound);
  if (CAnimSprite* clip = steps::FindClip(scene, kIdleFirst)) clip->SetRepeatCount(1);
  steps::Swap(scene, kIdleFirst, kIdleSecond);
  if (CAnimSprite* clip = steps::FindClip(scene, kIdleSecond)) {
    clip->SetMode(ANIM_ALL);
    clip->SetFps(10);
  }
  steps::PlayClip(scene, kIdleFirst);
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
  scene.SetTextEnabled(4062, false);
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
using steps::kAnyLine;

// Texts that take the same action as the row's own.
constexpr uint32_t kAlsoThePose[] = {4103};
constexpr uint32_t kAlsoStepBack[] = {4102};
constexpr uint32_t kAlsoWalkOut[] = {4105};

constexpr Hook kLineActions[] = {
    {4008, 4008, kAnyLine, TakeThePictureOfTheLine},
    {4012, 4012, kAnyLine, TakeThePictureOfTheLine},
    {4025, 4025, kAnyLine, TakeThePictureOfTheLine},
    {4064, 4064, kAnyLine, LeaveThePose},
    {4098, 4098, kAnyLine, StrikeThePose, kAlsoThePose},
};

constexpr Hook kLinesDone[] = {
    {4040, 4060, kAnyLine, FigureGesture},
    {4055, 4055, kAnyLine, FigureHoldsStill},
    {4057, 4057, kAnyLine, FigureGoesOn},
    {4098, 4098, kAnyLine, TradeTheItemAfterThePose, kAlsoThePose},
    {4062, 4062, kAnyLine, HeroHoldsThePose},
    {4066, 4066, kAnyLine, FigureGivesTwoItems},
    {4096, 4096, kAnyLine, StepBackToTheFigure, kAlsoStepBack},
    {4100, 4100, kAnyLine, WalkOutAfterTheTalk, kAlsoWalkOut},
    {4106, 4106, kAnyLine, PlayTheLineSound},
};

}  // namespace

}  // namespace room10004

int CRoom10004::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10004::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10004::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10004::kLinesDone, lineIndex, textId);
  return 1;
}
