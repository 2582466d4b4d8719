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
  steps::PlayClip(scene, kSceneDouble, {.repeat = passes, .fps = 10});
  steps::PlayClip(scene, kSceneClip, {.direction = steps::kBackward});
}

void Stop(CScene& scene, uint32_t id) {
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// A character of the group bows and leaves: its clip played backward once at
// 3 frames a second, with its sound.
const steps::ClipPlayback kBow = {.repeat = 1, .fps = 3, .direction = steps::kBackward};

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
  steps::PlayClipAndWait(room, kSceneClip, {.repeat = 14, .direction = steps::kBackward});
  steps::Swap(scene, kSceneEnd, kSceneClip);
  steps::PlayClip(scene, kSceneEnd, {.repeat = 1, .direction = steps::kBackward});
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
    steps::PlaySound(scene, kBowSound);
    steps::PlayClip(scene, kFirstStateChild, kBow);
    steps::WaitForFrame(room, kFirstStateChild, 0, WAIT_LAST);
    steps::WalkHeroTo(room, 525, 197);
    state.SetVar(kDepartFirst, 1);
  }
  if (steps::IsVisible(scene, kSecondStateChild)) {
    steps::InputOff(scene);
    steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kSecondStateChild);
    steps::PlaySound(scene, kBowSound);
    steps::PlayClipAndWait(room, kSecondStateChild, kBow);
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

constexpr Hook kLineActions[] = {
    {{3091, 3101}, GestureAtTheSpot},
    {3103, PlayTheSceneOnce},
    {3093, steps::Pause<2500>},
    {{3095, 3010}, steps::Pause<500>},
};

constexpr Hook kLinesDone[] = {
    {3103, GroupTakesItsFirstState}, {3091, BeginTheLongScene},          {3081, GroupBowsToDepart},
    {3094, EndTheSceneWithTheItem},  {{3095, 3091}, steps::Pause<2000>}, {3101, steps::Pause<1000>},
    {3093, steps::Pause<5000>},
};

}  // namespace

}  // namespace room10003

int CRoom10003::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10003::kLineActions, lineIndex, textId);
}

int CRoom10003::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room10003::kLinesDone, lineIndex, textId);
}
