// Room 0x10004's scripts: the pictures taken by using them and the stop of
// the figure's idle cycle when the pose holds it, the departure after the
// conversation, the exit (refused while the figure is stopped), the idle
// cycle and exit cursor of each frame, and the line hooks: items given with
// lines, the figure's gestures, the hero's pose sequence and the way out.
#include <vector>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10004Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10004 {

namespace {

const CExit kExits[] = {{.rect = {301, 98, 320, 188},
                         .walkPoint = {304, 180},
                         .target = 0x10003,
                         .cursor = 4,
                         .refuseVar = kFigureStopped,
                         .refuseLine = 4096}};

// The idle cycle, while the figure is not stopped; the second clip plays
// with whatever repeat count it has.
const steps::ClipStep kIdleCycle[] = {
    {kIdleFirst, kIdleSecond, {}, false, false, kFigureStopped, 0},
    {kIdleSecond, kIdleThird, {.repeat = 1, .direction = 1}, false, false, kFigureStopped, 0},
    {kIdleThird, kIdleFirst, {.repeat = 1}, false, false, kFigureStopped, 0},
};

// A picture taken by using it: the hero's gesture where he stands (stopped
// at `at`), or toward the picture.
struct TakeRow {
  uint32_t picture;
  ActorAction gesture;
  bool towardPicture;
  POINT at;
  uint32_t item;
  uint32_t taken;
};
constexpr TakeRow kTakes[] = {
    {kPictureBehind, ACTOR_DO_GESTURE_4, false, {205, 177}, 0xA0042, kTookPictureBehind},
    {0x10545, ACTOR_DO_GESTURE_5, false, {72, 170}, 0xA0046, kTookUpperLeftPicture},
    {kPictureInFront, ACTOR_DO_GESTURE_4, true, {}, 0xA0048, kTookPictureInFront}};

// The ambient sound holds while the figure stands still.
void PauseAmbient(CScene& scene) {
  if (auto* sound = steps::FindSound(scene, kAmbientSound)) sound->SetCommand(SOUNDCMD_PAUSE);
}

// The idle cycle's clips stopped where they stand.
void StopIdleCycle(CScene& scene) {
  for (uint32_t id : {kIdleFirst, kIdleSecond, kIdleThird}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
  }
}

// The pose's middle: the first clip plays in the hero's place, then the
// middle clip shows its two frames in turn with its sound.
void PoseMiddle(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPoseFirst, 1);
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

// The pose's end: the last clip plays backward and gives the hero back.
void PoseEnd(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kPoseMiddle, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, kPoseLast)) clip->SetDirection(1);
  steps::Show(scene, kPoseLast, 1);
  steps::PlayClipAndWait(room, kPoseLast, {.repeat = 1, .fps = 5});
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
  steps::PlaySound(scene, kAmbientSound);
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
    steps::Show(scene, step.clip, 1);
    steps::PlayClipAndWait(room, step.clip, {.repeat = step.passes});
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
    {4040, {{0x20405, 1, 0}, {0x20406, 2, -1}, {0x20405, 1, 1}}},
    {4043, {{0x20407, 1, 0}, {0x20408, 3, -1}, {0x20407, 1, 1}}},
    {4048, {{0x20405, 1, 0}, {0x20406, 2, -1}, {0x2040A, 2, -1}, {0x20409, 1, 1}}},
    {4050, {{0x20409, 1, 0}, {0x2040A, 2, -1}, {0x20409, 1, 1}}},
    {4046, {{0x20403, 1, 0}, {0x20404, 2, -1}, {0x20403, 1, 1}}},
    {4052, {{0x20403, 1, 0}, {0x20404, 2, -1}, {0x20403, 1, 1}}},
    {4060, {{0x20403, 1, 0}, {0x20404, 2, -1}, {0x20403, 1, 1}}},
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
    {4008, {0x10544, 0xA0045, kTookUpperRightPicture, ACTOR_DO_GESTURE_4}},
    {4012, {0x10546, 0xA0047, kTookLowerLeftPicture, ACTOR_DO_GESTURE_4}},
    {4025, {0x10543, 0xA0043, kTookLowerRightPicture, ACTOR_DO_GESTURE_3}}};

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
  PauseAmbient(scene);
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
  steps::PlaySound(scene, kAmbientSound);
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
  scene.RemoveItem(0xA0049, 0);
  scene.AddItem(0xA0107);
}

// The hero stays in the pose: the figure stops at its next event.
void HeroHoldsThePose(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveInteractive(kPoseSpot, 0);
  PoseStart(scene);
  PoseMiddle(room);
  PauseAmbient(scene);
  room.GetGameState()->SetVar(kPoseHeld, 1);
}

void FigureGivesTwoItems(CRoom10004& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(0xA0107, 0);
  scene.AddItem(0xA0049);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_5, kPoseSpot);
  scene.AddItem(0xA0041);
  scene.AddItem(0xA0044);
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

constexpr Hook kLineActions[] = {
    {4008, TakeThePictureOfTheLine}, {4012, TakeThePictureOfTheLine},
    {4025, TakeThePictureOfTheLine}, {4064, LeaveThePose},
    {{4098, 4103}, StrikeThePose},
};

constexpr Hook kLinesDone[] = {
    {steps::Texts::Range(4040, 4060), FigureGesture},
    {4055, FigureHoldsStill},
    {4057, FigureGoesOn},
    {{4098, 4103}, TradeTheItemAfterThePose},
    {4062, HeroHoldsThePose},
    {4066, FigureGivesTwoItems},
    {{4096, 4102}, StepBackToTheFigure},
    {{4100, 4105}, WalkOutAfterTheTalk},
    {4106, PlayTheLineSound},
};

}  // namespace

}  // namespace room10004

int CRoom10004::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleObjects(event) == 0 || ScriptedDeparture() == 0) return 0;
  return HandleExits(event);
}

int CRoom10004::HandleObjects(const CRoomEvent& event) {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (event.type == EVT_USE) {
    for (const TakeRow& row : kTakes) {
      if (static_cast<uint32_t>(event.a) != row.picture) continue;
      if (row.towardPicture) {
        steps::ObjectGesture(*this, row.gesture, row.picture);
      } else {
        steps::HeroGesture(*this, row.gesture, row.at.x, row.at.y);
      }
      scene.AddItem(row.item);
      steps::Show(scene, row.picture, 0);
      state.SetVar(row.taken, 1);
      if (row.picture == kPictureInFront) {
        const uint32_t ids[] = {kPictureBehind};
        steps::AddInteractive(scene, ids);
      }
    }
  }
  // The pose holds the figure: its idle cycle stops between two clips.
  const CAnimSprite* middle = steps::FindClip(scene, kPoseMiddle);
  const CAnimSprite* third = steps::FindClip(scene, kIdleThird);
  if (middle != nullptr && third != nullptr && middle->m_bVisible.load() != 0 &&
      state.GetVar(kFigureStopped) == 0 && middle->m_nFrame.load() == 2 &&
      third->m_bFinished.load() != 0) {
    state.SetVar(kPoseHeld, 1);
    state.SetVar(kFigureStopped, 1);
    StopIdleCycle(scene);
    if (CAnimSprite* clip = steps::FindClip(scene, kIdleFirst)) clip->SetRepeatCount(1);
    steps::Show(scene, kIdleFirst, 1);
    steps::ShowAll(scene, {kIdleThird, kIdleSecond}, 0);
    steps::PlayClip(scene, kIdleFirst);
  }
  return 1;
}

int CRoom10004::ScriptedDeparture() {
  using namespace room10004;
  return steps::ScriptedDeparture(*this,
                                  {.trigger = kDepartureDue, .target = 0x10003, .heroFree = true});
}

int CRoom10004::HandleExits(const CRoomEvent& event) {
  return ::HandleExits(*this, room10004::kExits, event);
}

int CRoom10004::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room10004;
  CScene& scene = steps::SceneOf(*this);
  steps::RunClipChain(scene, kIdleCycle);
  ShowExitCursors(scene, kExits, {type, a, b, x, y, wx, wy});
  return 1;
}

int CRoom10004::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10004::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10004::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10004::kLinesDone, lineIndex, textId);
  return 1;
}
