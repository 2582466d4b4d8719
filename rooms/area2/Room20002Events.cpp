// Room 0x20002's event scripts: the door and the exit back to room 0x20001,
// the scene an item sets off, the clip the hero picks up, the reactions to
// what dialogue raised once the character is free, and the per-frame sounds,
// reactions and exit cursor.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// The scene's sounds as its first clip ends, and in its middle as the
// second ends.
constexpr steps::FrameCue kSceneSounds[] = {
    {kSceneFirst, steps::kLastFrame, steps::CueAction::Sound, kFirstSound},
    {kSceneSecond, steps::kLastFrame, steps::CueAction::Sound, kMiddleSound},
};

// The only exit, back to room 0x20001: a click in the rectangle (187,66) to (219,157) walks the
// hero to (212,165) with cursor 3, gated by kDoor20001Open, the door state this room shares with
// that room.
const CExit kExits[] = {{.rect = {187, 66, 219, 157},
                         .walkPoint = {212, 165},
                         .target = 0x20001,
                         .cursor = 3,
                         .conditionVar = kDoor20001Open}};

}  // namespace
}  // namespace room20002

// Every handler sees the same event in a fixed order and filters it for itself, so one event can
// both advance the item scene and run a pending reaction; the exit handler goes first so that
// nothing else runs once the hero has left.
int CRoom20002::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  using namespace room20002;
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateDoor(event);
  PlayItemSequence(event);
  TakeItem(event);
  HideTakenPicture();
  return DeferredReactions();
}

int CRoom20002::HandleExits(const CRoomEvent& event) {
  using namespace room20002;
  return ::HandleExits(*this, kExits, event);
}

void CRoom20002::OperateDoor(const CRoomEvent& event) {
  using namespace room20002;
  // Only a use of the door itself; any other event passes through untouched.
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return;
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 212, 155);
  // kDoorStep ties the door clip to kDoor20001Open, so toggling here also changes what room
  // 0x20001 sees.
  steps::ToggleDoor(steps::SceneOf(*this), kDoorStep);
}

void CRoom20002::PlayItemSequence(const CRoomEvent& event) {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // With kSceneDone set nothing below runs, the clip-done checks included, so the scene cannot
  // restart.
  if (state->GetVar(kSceneDone) != 0) return;
  // Only the first clip is set up here; the rest of the scene advances through the checks below,
  // one step on a later event.
  if (steps::ItemUsedOn(event, kSceneItem, kTarget)) {
    scene.ClearSelection();
    steps::HeroAct(*this, ACTOR_DO_TURN, 135);
    // Input stays off from here until the last clip ends and InputOn runs.
    steps::InputOff(scene);
    steps::SetPlayback(scene, kSceneFirst, {.repeat = 1, .fps = 5});
    steps::Show(scene, kSceneFirst, 1);
    if (steps::ShadowsOn()) {
      if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(135, 81);
      steps::Show(scene, kShadow, 1);
    }
    steps::ShowHero(scene, 0);
    steps::PlayClip(scene, kSceneFirst);
  }
  // One step on each event, without waiting.
  auto next = [&scene](uint32_t from, uint32_t to, int passes, int fps) {
    steps::Swap(scene, to, from);
    steps::PlayClip(scene, to, {.repeat = passes, .fps = fps});
  };
  // First done leads to second, 2 passes at 3 fps; second done leads to third, the same; third
  // done leads to last, 1 pass at 3 fps.
  if (steps::ClipDone(scene, kSceneFirst)) next(kSceneFirst, kSceneSecond, 2, 3);
  if (steps::ClipDone(scene, kSceneSecond)) next(kSceneSecond, kSceneThird, 2, 3);
  // As the third clip ends, the target plays one forward pass and its sound starts while the last
  // clip runs.
  if (steps::ClipDone(scene, kSceneThird)) {
    steps::PlayClip(scene, kTarget, {.repeat = 1, .direction = steps::kForward});
    steps::PlaySoundLooped(scene, kTargetSound, 1);
    next(kSceneThird, kSceneLast, 1, 3);
  }
  if (steps::ClipDone(scene, kSceneLast)) {
    steps::ShowHero(scene, 1);
    steps::Swap(scene, kTargetDone, kSceneLast);
    steps::ShowAll(scene, {kTarget, kShadow}, 0);
    // kTargetDone takes the target's place and is held on its last frame, so the room shows the
    // scene's outcome rather than its opening frame.
    steps::ToLastFrame(scene, kTargetDone);
    // The flag is set before input returns, so the check at the top stops every later event from
    // reaching the steps above.
    state->SetVar(kSceneDone, 1);
    steps::InputOn(scene);
  }
}

void CRoom20002::TakeItem(const CRoomEvent& event) {
  using namespace room20002;
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPickUp) return;
  CScene& scene = steps::SceneOf(*this);
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 150, 230);
  steps::Show(scene, kPickUp, 0);
  scene.AddItem(kPickUpItem);
  GetGameState()->SetVar(kRoom20002ClipTaken, 1);
}

void CRoom20002::HideTakenPicture() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  // Checked on every event: while the handing clip shows frame 4 the picture sprite is hidden; on
  // any other frame this does nothing.
  if (steps::ShowsFrame(scene, kGiverHandsPicture, 4)) steps::Show(scene, kPicture, 0);
}

int CRoom20002::DeferredReactions() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  // Each flag is read through TakePending together with the character group it concerns.
  auto due = [&scene](uint32_t var, uint32_t group) {
    return steps::TakePending(scene, var, group);
  };
  if (due(kGiverListens, kGiver)) {
    if (CSpriteGroup* giver = steps::FindGroup(scene, kGiver))
      giver->SetListenClip(kGiverLaterListen);
    steps::Swap(scene, kGiverLaterListen, kGiverWithGift, steps::kForced);
    scene.HeroSay(7101);
  }
  if (due(kGiverLeaves, kGiver)) {
    steps::ShowHero(scene, 1);
    steps::Show(scene, kGiver, 0, steps::kForced);
  }
  if (due(kOtherLeaves, kOther)) {
    steps::ShowHero(scene, 1);
    steps::Show(scene, kOther, 0, steps::kForced);
  }
  if (due(kOtherListens, kOther)) {
    if (CSpriteGroup* other = steps::FindGroup(scene, kOther))
      other->SetListenClip(kOtherLaterListen);
    steps::Swap(scene, kOtherLaterListen, kOtherListen, steps::kForced);
    scene.HeroSay(7080);
  }
  return 1;
}

int CRoom20002::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  // kSceneSounds plays kFirstSound as the first clip reaches its last frame and kMiddleSound as
  // the second does.
  steps::RunFrameCues(scene, kSceneSounds);
  if (steps::TakePending(scene, kLine7068Due, kSitter)) {
    steps::ShowAll(scene, {kSitterReveals, kSitterListen}, 0, steps::kForced);
    steps::EnableAndSay(scene, 7068);
  }
  if (steps::TakePending(scene, kHideGift, kGiver)) {
    steps::Show(scene, kGiverWithGift, 0, steps::kForced);
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  return 1;
}
