// Room 0x10003's line hooks: the scenes of texts 3103, 3091 and 3094 with
// the hero's double, the group's bow before the departures of text 3081,
// gestures at the spot and pauses.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room10003 {

namespace {

// The opening of the scenes of texts 3103 and 3091: the group's clips give
// way to the scene's, the hero to its double (with its shadow).
void BeginScene(CScene& scene) {
  steps::ShowAll(scene, {kSceneClip, kSceneDouble}, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowAll(scene,
                 {kFirstStateClip, kGroupPicture, kSceneEnd, kFirstStateChild, kSecondStateClip,
                  kSecondStateChild},
                 0);
  steps::ShowHero(scene, 0);
}

// The double and the scene's clip play together, the double `passes` times.
void PlayScene(CScene& scene, int passes) {
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneDouble)) {
    clip->SetRepeatCount(static_cast<uint32_t>(passes));
    clip->SetFps(10);
  }
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneClip)) clip->SetDirection(1);
  steps::PlayClip(scene, kSceneDouble);
  steps::PlayClip(scene, kSceneClip);
}

void Stop(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// A character of the group bows and leaves: its clip played backward once at
// 3 frames a second with its sound.
void GroupBow(CRoom& room, uint32_t clipId) {
  CScene& scene = steps::SceneOf(room);
  CAnimSprite* clip = steps::FindClip(scene, clipId);
  if (clip != nullptr) clip->SetFps(3);
  steps::PlaySound(scene, kBowSound);
  if (clip != nullptr) {
    clip->SetRepeatCount(1);
    clip->SetDirection(1);
  }
}

void GestureAtTheSpot(CRoom10003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSpot);
}

// The scene played once, the group's picture left in its place.
void PlayTheSceneOnce(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.ScriptSleep(1000);
  BeginScene(scene);
  PlayScene(scene, 1);
  steps::WaitForClip(room, kSceneDouble);
  Stop(scene, kSceneClip);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kGroupPicture, 1);
  steps::ShowAll(scene, {kSceneClip, kSceneDouble, kShadow}, 0);
}

constexpr steps::NumberedBand kSceneBands[] = {{1, 117, 239}, {2, 101, 169}, {4, 0, 239}};

// The group takes its first state; the hero walks on another map.
void GroupTakesItsFirstState(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  steps::ShowAll(
      scene, {kFirstStateClip, kSceneEnd, kFirstStateChild, kSecondStateClip, kSecondStateChild},
      0);
  steps::Show(scene, kSceneDouble, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::ChooseWalkMap(scene, kSceneWalkMap, kSceneBands);
  steps::PlayClip(scene, kSceneDouble, {.repeat = 4, .fps = 10});
  steps::Show(scene, kSceneClip, 1);
  steps::Show(scene, kGroupPicture, 0);
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneClip)) {
    clip->SetDirection(1);
    clip->SetRepeatCount(14);
  }
  steps::PlayClipAndWait(room, kSceneClip);
  if (CAnimSprite* clip = steps::FindClip(scene, kSceneEnd)) {
    clip->SetDirection(1);
    clip->SetRepeatCount(1);
  }
  steps::Swap(scene, kSceneEnd, kSceneClip);
  steps::PlayClip(scene, kSceneEnd);
  steps::WaitForClip(room, kSceneDouble);
  Stop(scene, kSceneClip);
  Stop(scene, kSceneEnd);
  steps::Swap(scene, kFirstStateClip, kSceneEnd);
  steps::Show(scene, kFirstStateChild, 1);
  state.SetVar(kFirstState, 1);
  state.SetVar(kPictureInPlace, 1);
  steps::Swap(scene, kPicture, kSceneDouble);
  steps::Show(scene, kShadow, 0);
  steps::ShowHero(scene, 1);
  scene.SetTextEnabled(3012, false);
  scene.RemoveItem(kItemA0003, 0);
}

// The scene begins and plays on through the lines that follow.
void BeginTheLongScene(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  BeginScene(scene);
  PlayScene(scene, 28);
}

// The character of the group that is shown bows, and the departure with it
// is raised.
void GroupBowsToDepart(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState& state = *room.GetGameState();
  if (steps::IsVisible(scene, kFirstStateChild)) {
    steps::InputOff(scene);
    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kGroup);
    GroupBow(room, kFirstStateChild);
    steps::PlayClip(scene, kFirstStateChild);
    steps::WaitForFrame(room, kFirstStateChild, 0, WAIT_LAST);
    steps::WalkHeroTo(room, 525, 197);
    state.SetVar(kDepartFirst, 1);
  }
  if (steps::IsVisible(scene, kSecondStateChild)) {
    steps::InputOff(scene);
    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSecondStateChild);
    GroupBow(room, kSecondStateChild);
    steps::PlayClipAndWait(room, kSecondStateChild);
    state.SetVar(kDepartSecond, 1);
  }
}

// The scene ends with one item given for another.
void EndTheSceneWithTheItem(CRoom10003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  room.ScriptSleep(3000);
  steps::PlaySound(scene, kItemSound);
  Stop(scene, kSceneDouble);
  Stop(scene, kSceneClip);
  scene.AddItem(kItemA0021);
  scene.RemoveItem(kItemA0042, 0);
  steps::ShowAll(scene, {kSceneDouble, kShadow}, 0);
  steps::ShowHero(scene, 1);
  room.GetGameState()->SetVar(kGaveA0021, 1);
}

using Hook = steps::LineHook<CRoom10003>;
using steps::kAnyLine;

// Texts that share a pause with the row's own.
constexpr uint32_t kAlsoHalfASecondBefore[] = {3095};
constexpr uint32_t kAlsoTwoSecondsAfter[] = {3091};

constexpr Hook kLineActions[] = {
    {3091, 3091, kAnyLine, GestureAtTheSpot},
    {3101, 3101, kAnyLine, GestureAtTheSpot},
    {3103, 3103, kAnyLine, PlayTheSceneOnce},
    {3093, 3093, kAnyLine, steps::Pause<2500>},
    {3010, 3010, kAnyLine, steps::Pause<500>, kAlsoHalfASecondBefore},
};

constexpr Hook kLinesDone[] = {
    {3103, 3103, kAnyLine, GroupTakesItsFirstState},
    {3091, 3091, kAnyLine, BeginTheLongScene},
    {3081, 3081, kAnyLine, GroupBowsToDepart},
    {3094, 3094, kAnyLine, EndTheSceneWithTheItem},
    {3095, 3095, kAnyLine, steps::Pause<2000>, kAlsoTwoSecondsAfter},
    {3101, 3101, kAnyLine, steps::Pause<1000>},
    {3093, 3093, kAnyLine, steps::Pause<5000>},
};

}  // namespace

}  // namespace room10003

int CRoom10003::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10003::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom10003::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room10003::kLinesDone, lineIndex, textId);
  return 1;
}
