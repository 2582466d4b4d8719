// Room 0x20002's scripts: the door and the exit back to room 0x20001, the
// scene an item sets off, the clip the hero picks up, the reactions to what
// dialogue raised once the character is free, and the line hooks that turn
// the room's lines into clips, items and pauses.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20002Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20002 {
namespace {

// One exit to room 0x20001, walk point (212,165) just below the door rectangle, gated by
// kDoor20001Open, the door state shared with that room.
const CExit kExits[] = {{.rect = {187, 66, 219, 157},
                         .walkPoint = {212, 165},
                         .target = 0x20001,
                         .cursor = 3,
                         .conditionVar = kDoor20001Open}};

// A clip played backward once and waited for.
void PlayBackward(CRoom& room, uint32_t clipId, int fps) {
  // Direction 1, which this function's comment calls backward, is set before the clip is shown.
  if (CAnimSprite* clip = steps::FindClip(steps::SceneOf(room), clipId)) clip->SetDirection(1);
  steps::Show(steps::SceneOf(room), clipId, 1);
  // The wait means the caller's next step starts only when the single pass ends.
  steps::PlayClipAndWait(room, clipId, {.repeat = 1, .fps = fps});
}

// The giver's gesture on 0x20721 before lines 7101, 7102 and 7110; the last
// two leave it listening on 0x20723.
void GiverGesture(CRoom& room, int passes, int fps, bool backToListen) {
  CScene& scene = steps::SceneOf(room);
  // 0x20721 replaces the later listen clip 0x20723, plays passes times at fps and is waited for;
  // then 0x2072B replaces it.
  steps::Swap(scene, 0x20721, 0x20723, steps::kForced);
  steps::Show(scene, 0x20721, 1);
  steps::PlayClipAndWait(room, 0x20721, {.repeat = passes, .fps = fps});
  steps::Swap(scene, 0x2072B, 0x20721, steps::kForced);
  if (backToListen) steps::Swap(scene, 0x20723, 0x20721, steps::kForced);
}

void GiverGestures(CRoom20002& room, uint32_t, int) { GiverGesture(room, 3, 3, false); }
void GiverGesturesAndListens(CRoom20002& room, uint32_t, int) { GiverGesture(room, 4, 5, true); }
void GiverGesturesLongerAndListens(CRoom20002& room, uint32_t, int) {
  GiverGesture(room, 7, 7, true);
}

void HeroTakesThePicture(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x2071A, 1, steps::kForced);
  if (steps::ShadowsOn()) {
    if (CSprite* shadow = steps::FindSprite(scene, kShadow)) shadow->SetPosition(142, 97);
    steps::Show(scene, kShadow, 1);
  }
  steps::ShowHero(scene, 0);
  steps::Show(scene, 0x2071A, 1);
  // While 0x2071A is on frame 4, HideTakenPicture hides the picture sprite.
  steps::PlayClipAndWait(room, 0x2071A, {.repeat = 1});
  steps::Swap(scene, 0x2071B, 0x2071A, steps::kForced);
  // The item and kRoom20002PictureTaken come after the clip, with the giver left on 0x2071B
  // holding the gift.
  scene.AddItem(kPictureItem);
  room.GetGameState()->SetVar(kRoom20002PictureTaken, 1);
}

void SitterComesOut(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x20716, 1, steps::kForced);
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
}

void HeroTurnsFromTheSitter(CRoom20002& room, uint32_t, int) {
  steps::Show(steps::SceneOf(room), 0x20717, 0, steps::kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
}

void HeroGesturesAtTheTarget(CRoom20002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_3, kTarget);
}

void OtherTurnsToTheHero(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The turn clip 0x20713 replaces listen clip 0x20722 for one pass at 4 fps, then 0x20722
  // returns.
  steps::Swap(scene, 0x20713, 0x20722, steps::kForced);
  steps::Show(scene, 0x20713, 1);
  steps::PlayClipAndWait(room, 0x20713, {.repeat = 1, .fps = 4});
  steps::Swap(scene, 0x20722, 0x20713, steps::kForced);
}

// The sitter hands over what it hid and the clip to pick up shows.
void SitterRevealsTheClip(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  // The reveal 0x20717 plays once forward at 5 fps, then once backward at 8 fps through
  // PlayBackward.
  steps::Swap(scene, 0x20717, 0x20716, steps::kForced);
  steps::Show(scene, 0x20717, 1);
  steps::PlayClipAndWait(room, 0x20717, {.repeat = 1, .fps = 5});
  PlayBackward(room, 0x20717, 8);
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x20717, 0, steps::kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::Show(scene, 0x20714, 1, steps::kForced);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 219);
  steps::ShowHero(scene, 0);
  steps::Show(scene, 0x20714, 1);
  steps::PlayClipAndWait(room, 0x20714, {.repeat = 1, .fps = 4});
  steps::Swap(scene, 0x20722, 0x20714, steps::kForced);
  // The pick-up clip plays one pass without a wait, so the flags below are set as it starts.
  if (CAnimSprite* clip = steps::FindClip(scene, kPickUp)) {
    clip->SetRepeatCount(1);
    clip->Show(1, 0);
    clip->Play(PLAY_PLAYING);
  }
  state->SetVar(kClipRevealed, 1);
  scene.AddItem(kRevealedItem);
  state->SetVar(kLine7068Due, 1);
}

void HeroReachesUp(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // 0x20719 plays 3 passes at 3 fps while the hero is hidden, then the hero is shown and the clip
  // hidden.
  steps::Show(scene, 0x20719, 1, steps::kForced);
  steps::ShowHero(scene, 0);
  steps::Show(scene, 0x20719, 1);
  steps::PlayClipAndWait(room, 0x20719, {.repeat = 3, .fps = 3});
  steps::ShowHero(scene, 1);
  steps::Show(scene, 0x20719, 0, steps::kForced);
}

void OtherTurnsBackAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, 0x20714, 1, steps::kForced);
  // All the other's listen, turn and mouth clips are hidden so only 0x20714 shows while it runs
  // backward.
  steps::ShowAll(scene, {0x20722, 0x20713, 0x2072F, 0x20731}, 0, steps::kForced);
  PlayBackward(room, 0x20714, 4);
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {0x20714, kShadow}, 0, steps::kForced);
}

void GiverPutsTheGiftAway(CRoom20002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  // Hides the handing clip, the other's first talk clip and the shadow; the gift clip itself waits
  // for OnEventSync through kHideGift.
  steps::ShowAll(scene, {0x2071A, 0x2070E, kShadow}, 0, steps::kForced);
  room.GetGameState()->SetVar(kHideGift, 1);
}

using Hook = steps::LineHook<CRoom20002>;

constexpr Hook kLineActions[] = {
    {7100, HeroTakesThePicture},
    {7101, GiverGestures},
    {7102, GiverGesturesAndListens},
    {7110, GiverGesturesLongerAndListens},
    {7067, SitterComesOut, 0},
    {7068, HeroTurnsFromTheSitter},
    {7065, HeroGesturesAtTheTarget},
    // The other's turn comes at these lines of the series that starts at 7070.
    {{7070, 7072, 7077}, OtherTurnsToTheHero},
    {steps::Texts::Range(7070, 7075), steps::Pause<700>},
    {steps::Texts::Range(7078, 7079), steps::Pause<700>},
};

// Hooks here run once a line is done: 7067 leads to the reveal after SitterComesOut ran before it.
constexpr Hook kLinesDone[] = {
    {7067, SitterRevealsTheClip, 10},
    {7050, HeroReachesUp},
    {7082, OtherTurnsBackAway},
    {7110, GiverPutsTheGiftAway},
};

}  // namespace
}  // namespace room20002

// Each handler filters the event itself; only the exit handler can end the chain, and it runs
// before any other state changes.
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

int CRoom20002::OperateDoor(const CRoomEvent& event) {
  using namespace room20002;
  // Every path returns 1; only a use of the door changes anything.
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kDoor) return 1;
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_4, 212, 155);
  // kDoorStep pairs the door clip with kDoor20001Open, so the toggle also shows in room 0x20001.
  steps::ToggleDoor(steps::SceneOf(*this), kDoorStep);
  return 1;
}

int CRoom20002::PlayItemSequence(const CRoomEvent& event) {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  // Once kSceneDone is set, the item check and all clip-done checks are skipped.
  if (state->GetVar(kSceneDone) != 0) return 1;
  const auto a = static_cast<uint32_t>(event.a);
  const auto b = static_cast<uint32_t>(event.b);
  // Both orders of item and target are accepted, whichever of the two was picked first.
  if (event.type == EVT_ITEM_USE &&
      ((a == kSceneItem && b == kTarget) || (a == kTarget && b == kSceneItem))) {
    scene.ClearSelection();
    steps::HeroAct(*this, ACTOR_DO_TURN, 135);
    steps::InputOff(scene);
    // The first clip gets one pass at 5 fps before it is shown and played.
    if (CAnimSprite* first = steps::FindClip(scene, kSceneFirst)) {
      first->SetRepeatCount(1);
      first->SetFps(5);
    }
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
    // Repeat and fps go on the next clip before the swap starts it, so each step plays at its own
    // pace.
    if (CAnimSprite* clip = steps::FindClip(scene, to)) {
      clip->SetRepeatCount(static_cast<uint32_t>(passes));
      clip->SetFps(fps);
    }
    steps::Swap(scene, to, from);
    steps::PlayClip(scene, to);
  };
  // First done: second at 2 passes, 3 fps; second done: third likewise; third done: last at 1
  // pass, 3 fps.
  if (steps::ClipDone(scene, kSceneFirst)) next(kSceneFirst, kSceneSecond, 2, 3);
  if (steps::ClipDone(scene, kSceneSecond)) next(kSceneSecond, kSceneThird, 2, 3);
  if (steps::ClipDone(scene, kSceneThird)) {
    if (CAnimSprite* target = steps::FindClip(scene, kTarget)) {
      target->SetRepeatCount(1);
      target->SetDirection(0);
      target->Play(PLAY_PLAYING);
    }
    if (auto* sound = steps::FindSound(scene, kTargetSound)) {
      sound->SetLoopCount(1);
      sound->SetCommand(0);
    }
    next(kSceneThird, kSceneLast, 1, 3);
  }
  // At the end the hero is shown, kTargetDone is swapped in for the last clip and held on its last
  // frame, the target and shadow are hidden, then the flag is set and input returns.
  if (steps::ClipDone(scene, kSceneLast)) {
    steps::ShowHero(scene, 1);
    steps::Swap(scene, kTargetDone, kSceneLast);
    steps::ShowAll(scene, {kTarget, kShadow}, 0);
    steps::ToLastFrame(scene, kTargetDone);
    state->SetVar(kSceneDone, 1);
    steps::InputOn(scene);
  }
  return 1;
}

int CRoom20002::TakeItem(const CRoomEvent& event) {
  using namespace room20002;
  // Only a use of the pick-up clip; the hero gestures from (150,230), the clip is hidden and the
  // item added.
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kPickUp) return 1;
  CScene& scene = steps::SceneOf(*this);
  steps::HeroGesture(*this, ACTOR_DO_GESTURE_3, 150, 230);
  steps::Show(scene, kPickUp, 0);
  scene.AddItem(kPickUpItem);
  GetGameState()->SetVar(kClipTaken, 1);
  return 1;
}

int CRoom20002::HideTakenPicture() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  CAnimSprite* clip = steps::FindClip(scene, 0x2071A);
  // Frame 4 of the handing clip 0x2071A is when the picture sprite is hidden; any event arriving
  // on that frame does it.
  if (clip != nullptr && clip->m_nFrame.load() == 4) steps::Show(scene, kPicture, 0);
  return 1;
}

int CRoom20002::DeferredReactions() {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  auto due = [&scene](uint32_t var, uint32_t group) {
    return steps::TakePending(scene, var, group);
  };
  if (due(kGiverListens, kGiver)) {
    // The new listen clip is set before the swap, then the hero says 7101.
    if (CSpriteGroup* giver = steps::FindGroup(scene, kGiver)) giver->SetListenClip(0x20723);
    steps::Swap(scene, 0x20723, 0x2071B, steps::kForced);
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
    if (CSpriteGroup* other = steps::FindGroup(scene, kOther)) other->SetListenClip(0x2072F);
    steps::Swap(scene, 0x2072F, 0x20722, steps::kForced);
    scene.HeroSay(7080);
  }
  return 1;
}

int CRoom20002::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room20002;
  CScene& scene = steps::SceneOf(*this);
  // True only while the clip is visible and on its last frame, so a hidden clip never sets off its
  // sound.
  auto atLastFrame = [&scene](uint32_t id) {
    CAnimSprite* clip = steps::FindClip(scene, id);
    return clip != nullptr && clip->m_bVisible.load() != 0 &&
           clip->m_nFrame.load() == clip->LastFrame();
  };
  if (atLastFrame(kSceneFirst)) steps::PlaySound(scene, kFirstSound);
  // The middle of the scene sounds as its second clip ends.
  if (atLastFrame(kSceneSecond)) steps::PlaySound(scene, kMiddleSound);
  if (steps::TakePending(scene, kLine7068Due, kSitter)) {
    steps::ShowAll(scene, {0x20717, 0x20716}, 0, steps::kForced);
    scene.SetTextEnabled(7068, true);
    scene.HeroSay(7068);
  }
  if (steps::TakePending(scene, kHideGift, kGiver)) {
    steps::Show(scene, 0x2071B, 0, steps::kForced);
  }
  // a and b are passed as 0, so the cursor can depend only on the event type and the positions.
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  return 1;
}

int CRoom20002::OnLineAction(int lineIndex, uint32_t textId, int) {
  // Returns 1 whatever RunLineHooks reports.
  steps::RunLineHooks(*this, room20002::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom20002::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room20002::kLinesDone, lineIndex, textId);
  return 1;
}
