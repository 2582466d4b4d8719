// Room 0x40001's line hooks: the items the hero receives while he speaks,
// the middle character's clip around three lines, and the scenes of lines
// 16157 to 16162 in which the middle character leaves, the right one
// changes for good and the left one hands over an item.
#include <vector>

#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room40001.h"
#include "rooms/small_areas/Room40001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room40001 {
namespace {

// One step of a scene: the clip shown (forced or not) and others hidden,
// its playback, played and waited for.
struct SceneStep {
  // Shown with 1, then played and waited for.
  uint32_t clip;
  // Each id here is hidden with 0, with the same force as the clip and after it is shown, so the
  // previous step's clip gives way; for example, 0x21022's step hides 0x21025.
  std::vector<uint32_t> hidden;
  // The playback given to PlayClipAndWait.
  steps::ClipPlayback play;
  // Picks kForced over kUnforced for every Show of the step.
  bool forced = false;
};

// Because PlayClipAndWait waits for the clip, a loop over steps plays them one after another.
void RunSceneStep(CRoom& room, const SceneStep& step) {
  CScene& scene = steps::SceneOf(room);
  const steps::Force force = step.forced ? steps::kForced : steps::kUnforced;
  steps::Show(scene, step.clip, 1, force);
  for (uint32_t id : step.hidden) steps::Show(scene, id, 0, force);
  steps::PlayClipAndWait(room, step.clip, step.play);
}

// The middle character leaves (after line 16157).
const SceneStep kMiddleLeaves[] = {
    {0x21025, {}, {.repeat = 1, .fps = 10}},
    {0x21022, {0x21025}, {.repeat = 1, .fps = 10}},
    {0x21023, {0x21022}, {.repeat = 3, .fps = 10}},
    {0x21020, {0x21023}, {.repeat = 1, .fps = 20, .frames = {1, 1}}},
    {kSceneHalfway, {0x21020}, {.repeat = 1, .fps = 10, .frames = {1, 1}}},
    {kMiddleTalk,
     {kMiddleIdle, kMiddleLoop, kMiddleOnce},
     {.repeat = 1, .fps = 5, .frames = {1, 1, 1, 1}}},
    {0x21010, {kMiddleTalk}, {.repeat = 1, .fps = 5}},
    {0x2100E, {0x21010}, {.repeat = 2, .fps = 5, .frames = {1, 1}}},
    {0x2100F, {0x2100E}, {.repeat = 4, .fps = 5}},
    {0x2100B, {0x2100F}, {.repeat = 2, .fps = 10, .frames = {1, 1}}},
    {0x2101C, {0x2100B}, {.repeat = 1, .fps = 10, .frames = {10, 9, 8, 7, 6, 5, 4, 3}}},
    {kMiddleLastStep, {0x2101C}, {.repeat = 1, .fps = 10}},
};
// The index of the step whose clip starts the door's sound.
constexpr size_t kSoundStep = 9;

// The right character changes (after line 16160); the last step plays the
// animation the scene of 16157 left standing.
const SceneStep kRightChanges[] = {
    {0x2101A, {kRightSoundClip, kRightIdle, kRightListenLater}, {.repeat = 1, .fps = 5}, true},
    {0x21002, {0x2101A}, {.repeat = 1, .fps = 5}, true},
};

// The middle character's clip 0x21009 once, in place of its other clips.
void MiddleCharacterTalks(CRoom40001& room, uint32_t, int) {
  // Runs as the action of 16156 and when 16027 or 16029 is done.
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kMiddleTalk, 1);
  // The five other middle clips are hidden so only kMiddleTalk is seen.
  steps::ShowAll(scene, {kMiddleOnce, kMiddleIdle, kMiddleIdleTwin, kMiddleLoop, kMiddleIdleOther},
                 0);
  // Plays kMiddleTalk once at 2 fps and waits for its end.
  steps::PlayClipAndWait(room, kMiddleTalk, {.repeat = 1, .fps = 2, .frames = {1, 1, 1}});
  // kMiddleLoop takes kMiddleTalk's place.
  steps::Swap(scene, kMiddleLoop, kMiddleTalk);
}

// Runs when 16157 is done; the hero stays hidden until RightCharacterChanges shows him again.
void MiddleCharacterLeaves(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.ClearSelection();
  // From here the right character listens with kRightListenLater.
  if (CSpriteGroup* group = steps::FindGroup(scene, kRight))
    group->SetListenClip(kRightListenLater);
  steps::ShowHero(scene, 0);
  for (size_t i = 0; i < std::size(kMiddleLeaves); ++i) {
    // The scene shadow appears with the first step, only when shadows are on.
    if (i == 0 && steps::ShadowsOn()) steps::Show(scene, kSceneShadow, 1);
    // kSoundStep is 9, the step of 0x2100B; the door sound starts before that step plays.
    if (i == kSoundStep) steps::PlaySoundLooped(scene, kDoorSound, 1);
    RunSceneStep(room, kMiddleLeaves[i]);
  }
  // kSceneHalfway is never hidden by a later step, so it is hidden here. kSceneEnd is left
  // standing for RightCharacterChanges.
  steps::Show(scene, kMiddleLastStep, 0);
  steps::Show(scene, kSceneEnd, 1);
  steps::Show(scene, kSceneHalfway, 0);
  steps::CameraWait(room, 270);
}

// Runs when 16160 is done: plays two forced steps, hides the right group, resets the camera, then
// plays the kSceneEnd clip left by the previous scene.
void RightCharacterChanges(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  for (const SceneStep& step : kRightChanges) RunSceneStep(room, step);
  steps::Show(scene, kRight, 0, steps::kForced);
  scene.SetCamera(0, 0);
  steps::PlayClipAndWait(room, kSceneEnd, {.repeat = 1, .fps = 10});
  steps::ShowHero(scene, 1);
  steps::Show(scene, kSceneEnd, 0, steps::kForced);
  if (steps::ShadowsOn()) steps::Show(scene, kSceneShadow, 0);
  // With these set, AnimateIdleB stops at its first test, and Start hides kRightIdle and
  // kMiddleIdle on later visits.
  state->SetVar(kRightChanged, 1);
  state->SetVar(kMiddleGone, 1);
  steps::AnnounceNews(scene, VarNewsPending);
  steps::SwitchTexts(scene, kFirstStateTexts, false);
}

// Runs when 16161 is done. At frame 3 of kLeftSceneA, the left group gives way to
// kLeftDuringScene; the hook returns when kLeftSceneA ends, with the hero still hidden.
void LeftCharacterBegins(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kLeftSceneA, 1);
  steps::ShowHero(scene, 0);
  if (CSpriteGroup* group = steps::FindGroup(scene, kLeft))
    group->SetListenClip(kLeftListenInScene);
  steps::PlayClip(scene, kLeftSceneA, {.repeat = 1});
  steps::WaitForFrame(room, kLeftSceneA, 3);
  steps::Show(scene, kLeft, 0);
  steps::Show(scene, kLeftDuringScene, 1);
  steps::PlayClip(scene, kLeftDuringScene, {.repeat = 1});
  steps::WaitForClip(room, kLeftSceneA);
}

// Runs when 16162 is done. kLeftSceneB plays three times while kLeftHandsOver plays, then its
// frames 3 to 7 three more times; kSoundCues in OnEventSync sound at kLeftSceneB's frames 2 and 7.
// kLeftSecondState is set in OnEventSync, not here.
void LeftCharacterHandsOver(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLeftSceneB, kLeftSceneA);
  steps::PlayClip(scene, kLeftSceneB, {.repeat = 3});
  steps::Show(scene, kLeftHandsOver, 1, steps::kForced);
  steps::PlayClip(scene, kLeftHandsOver, {.repeat = 1});
  steps::WaitForFrame(room, kLeftHandsOver, 3);
  steps::Show(scene, kLeftListenInScene, 0, steps::kForced);
  steps::WaitForClip(room, kLeftHandsOver);
  if (CSpriteGroup* group = steps::FindGroup(scene, kLeft)) group->SetListenClip(kLeftListenLater);
  steps::PlayClip(scene, kLeftHandsOver, {.repeat = 3, .frames = {3, 4, 5, 6, 7}});
  steps::WaitForClip(room, kLeftSceneB);
  steps::Swap(scene, kLeftSceneC, kLeftSceneB);
  steps::PlayClip(scene, kLeftSceneC, {.repeat = 1});
  // kLeftSecondA starts while kLeftSceneC plays, so the second state is already showing when the
  // scene ends.
  steps::ShowAll(scene, {kLeftHandsOverEnd, kLeftSecondA}, 1, steps::kForced);
  steps::PlayClip(scene, kLeftSecondA);
  steps::Show(scene, kLeftHandsOver, 0, steps::kForced);
  steps::PlayClip(scene, kLeftHandsOverEnd, {.repeat = 1});
  steps::WaitForClip(room, kLeftSceneC);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kLeftSceneC, kLeftHandsOverEnd}, 0, steps::kForced);
  // The item is given only once kLeftSceneC has ended.
  scene.AddItem(kLeftGift);
  scene.RemoveInteractive(kLeft, 0);
}

void SwitchOnTheLineOfTheMiddlePicture(CRoom40001& room, uint32_t, int) {
  // Turns on 16080 once the middle picture is taken, otherwise 16072, the same pair TakeItems
  // switches.
  const bool taken = room.GetGameState()->GetVar(kMiddlePictureTaken) == 1;
  steps::SceneOf(room).SetTextEnabled(taken ? 16080 : 16072, true);
}

void HeroTakesTheRightPicture(CRoom40001& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  // Nothing happens until the right character has changed.
  if (state->GetVar(kRightChanged) != 1) return;
  steps::HeroGesture(room, ACTOR_DO_GESTURE_3, 334, 142);
  steps::SceneOf(room).AddItem(kRightPictureItem);
  steps::Show(steps::SceneOf(room), kRightPicture, 0);
  state->SetVar(kRightPictureTaken, 1);
}

void HeroTakesTheItemOnce(CRoom40001& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  // A second run of 16020 finds kItemGiven at 1 and gives nothing.
  if (state->GetVar(kItemGiven) != 0) return;
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 215, 225);
  steps::SceneOf(room).AddItem(kGift);
  state->SetVar(kItemGiven, 1);
}

void HeroReachesLeft(CRoom40001& room, uint32_t, int) {
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 42, 0);
}

using Hook = steps::LineHook<CRoom40001>;

// Action hooks by text id, run by OnLineAction.
constexpr Hook kLineActions[] = {
    {16156, MiddleCharacterTalks},     {16066, SwitchOnTheLineOfTheMiddlePicture},
    {16055, HeroTakesTheRightPicture}, {16020, HeroTakesTheItemOnce},
    {16002, HeroReachesLeft},
};

void SwitchOnTheStoryLineOnce(CRoom40001& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  // The variable lets 16096 be turned on only the first time.
  if (state->GetVar(kText16096Open) != 0) return;
  state->SetVar(kText16096Open, 1);
  steps::SceneOf(room).SetTextEnabled(16096, true);
}

void HeroFetchesTheMiddlePicture(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Walks to the picture, turns, gestures at (170, 239), takes the picture, then walks on to the
  // right character.
  steps::WalkHeroToObject(room, kMiddlePicture);
  steps::HeroAct(room, ACTOR_DO_TURN, 0);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 170, 239);
  steps::Show(scene, kMiddlePicture, 0);
  scene.AddItem(kMiddlePictureItem);
  room.GetGameState()->SetVar(kMiddlePictureTaken, 1);
  steps::WalkHeroToObject(room, kRight);
}

void MiddleCharacterTalksAlone(CRoom40001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The middle group is hidden while kMiddleTalk plays once at 1 fps, then kMiddleIdle takes its
  // place.
  steps::Show(scene, kMiddle, 0);
  RunSceneStep(room, {kMiddleTalk, {}, {.repeat = 1, .fps = 1, .frames = {1, 1, 1}}});
  steps::Swap(scene, kMiddleIdle, kMiddleTalk);
}

// Done hooks by text id; the first row names two ids, and 16029 also has a row of its own.
constexpr Hook kLinesDone[] = {
    {{16027, 16029}, MiddleCharacterTalks}, {16154, SwitchOnTheStoryLineOnce},
    {16077, HeroFetchesTheMiddlePicture},   {16029, MiddleCharacterTalksAlone},
    {16157, MiddleCharacterLeaves},         {16160, RightCharacterChanges},
    {16161, LeftCharacterBegins},           {16162, LeftCharacterHandsOver},
};

}  // namespace
}  // namespace room40001

// The line kind is dropped; RunLineHooks' result is returned.
int CRoom40001::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room40001::kLineActions, lineIndex, textId);
}

// Same as OnLineAction, but with the done table.
int CRoom40001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room40001::kLinesDone, lineIndex, textId);
}
