// Room 0x400002's line hooks: the countdown item turned back before line
// 25025; the hero at the spot and in his animations; the first
// character's gestures and its clips rebuilt for three of its lines; the
// second character's change into the second phase and its sequence at the
// spot, which gives the items of what lies there; and the scene of lines
// 24184 and 24185 that opens the way to room 0x400003.
#include <cstdint>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400002.h"
#include "rooms/last_chapter/Room400002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room400002 {
namespace {

using Hook = steps::LineHook<CRoom400002>;
constexpr steps::Force kForced = steps::kForced;
// What the hero says after the lines that ask him.
constexpr uint32_t kHeroAnswer = 24131;

// Gesture 4 at (122, 157), the same stop UseItems uses for the spot.
void AtSpot(CRoom& room) { steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kSpotX, kSpotY); }

// Before lines.

void RevertItem(CRoom400002& room, uint32_t, int) {
  // Runs before countdown::kLineItemReverts.
  countdown::RevertCountdownItem(steps::SceneOf(room));
}

void TakeFromSpot(CRoom400002& room, uint32_t, int) {
  AtSpot(room);
  steps::Show(steps::SceneOf(room), kSpotObject, 0);
}

void HeroFacesTheViewer(CRoom400002& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 0);
}

void HeroTakesHisPose(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 0);
  steps::Show(scene, kHeroIntoPose, 1);
  steps::PlayClipAndWait(room, kHeroIntoPose, {.repeat = 3, .fps = 5});
  steps::Swap(scene, kHeroPose, kHeroIntoPose);
  steps::PlayClip(scene, kHeroPose, {.repeat = 10, .fps = 5});
}

void FirstCharacterGestures(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SwapAndPlay(room, kFirstGesture, kFirstListen, {.repeat = 1, .fps = 6});
  steps::ShowAll(scene, {kSecondPhasePictureA, kFirstListen2}, 1, kForced);
  steps::Show(scene, kFirstGesture, 0, kForced);
}

void FirstCharacterGesturesTwice(CRoom400002& room, uint32_t, int) {
  steps::SwapAndPlay(room, kFirstGestureA, kFirstListen2, {.repeat = 2, .fps = 4});
  steps::SwapAndPlay(room, kFirstGestureB, kFirstGestureA, {.repeat = 2, .fps = 4});
  steps::Swap(steps::SceneOf(room), kFirstListen2, kFirstGestureB, kForced);
}

void PutOnSpot(CRoom400002& room, uint32_t, int) {
  AtSpot(room);
  steps::Swap(steps::SceneOf(room), kSpotPicture, kSpotObject);
}

void HeroOpensTheWay(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The hero stops near the right exit's walk point (492, 190), then turns before being hidden for
  // his two clips.
  steps::WalkHeroTo(room, 487, 190);
  steps::HeroAct(room, ACTOR_DO_TURN, 270);
  steps::Show(scene, kHeroAtWayA, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kHeroAtWayA, {.repeat = 1, .fps = 5});
  steps::Swap(scene, kHeroAtWayB, kHeroAtWayA);
  steps::PlayClipAndWait(room, kHeroAtWayB, {.repeat = 2, .fps = 5});
  // A glimpse at the left edge of the view.
  if (CSprite* picture = steps::FindSprite(scene, kGlimpse)) {
    // The glimpse is placed at the camera's x, so it appears at the view's left edge however the
    // wide room is scrolled. It stays for 500 ms.
    picture->SetPosition(scene.GetCamera().x, 0);
  }
  steps::Show(scene, kGlimpse, 1);
  room.ScriptSleep(500);
  steps::Show(scene, kGlimpse, 0);
  steps::Swap(scene, kWayClip, kHeroAtWayB);
  // The way's clip is left on kWayOpenFrame, 16, which is also where WayOpens starts and ends its
  // frame list.
  if (CAnimSprite* clip = steps::FindClip(scene, kWayClip)) clip->SetFrame(kWayOpenFrame);
  steps::PlaySound(scene, kSoundWayOpens);
}

void WayOpens(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::PlayClipAndWait(room, kWayClip, {.repeat = 3, .fps = 4, .frames = {16, 13, 14, 15, 16}});
  scene.AddItem(kItemWay);
  // kWayOpen is the right exit's condition, so the way to kPuzzleDoorRoom opens here.
  room.GetGameState()->SetVar(kWayOpen, 1);
  room.GetGameState()->SetVar(VarArrivalRemark, 1);
}

// While the second phase holds, the first character's talking and
// listening clips carry other pictures for three of its lines.
void RebuildFirstClips(CRoom400002& room, uint32_t talkEntry, uint32_t listenEntry) {
  // In the first phase the clips keep their pictures.
  if (room.GetGameState()->GetVar(kSecondPhase) != 1) return;
  CScene& scene = steps::SceneOf(room);
  steps::RebuildClip(scene, kFirst, kFirstTalkPhase1, talkEntry, {238, 95}, 40, 0);
  steps::RebuildClip(scene, kFirst, kFirstListen, listenEntry, {238, 95}, 40, 0);
}

void FirstCharacterTakesOtherPictures(CRoom400002& room, uint32_t, int) {
  RebuildFirstClips(room, 0x81808, 0x81835);
}

// After lines.

void FirstCharacterTakesItsPicturesBack(CRoom400002& room, uint32_t, int) {
  RebuildFirstClips(room, 0x81807, 0x81834);
}

void HeroIdlesAsAtFirst(CRoom400002& room, uint32_t, int) {
  if (CActor* hero = steps::SceneOf(room).GetHero()) hero->SetIdleVariant(0);
}

void PutBackOnSpot(CRoom400002& room, uint32_t, int) {
  AtSpot(room);
  steps::Show(steps::SceneOf(room), kSpotObject, 1);
}

void PutBackFromPicture(CRoom400002& room, uint32_t, int) {
  AtSpot(room);
  steps::Swap(steps::SceneOf(room), kSpotObject, kSpotPicture);
}

void HeroAnswers(CRoom400002& room, uint32_t, int) { steps::SceneOf(room).HeroSay(kHeroAnswer); }

void HeroLeavesHisPose(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kHeroPose, 0);
}

void SecondCharacterChangesPhase(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kSecondChangeA, 1, kForced);
  steps::ShowAll(scene, {kSecondIdleVariant, kSecondIdle}, 0, kForced);
  steps::PlayClip(scene, kSecondChangeA, {.repeat = 1, .fps = 4});
  // Picture B appears at frame 14, partway through the first change clip. The next clip starts
  // only after that clip ends.
  steps::WaitForFrame(room, kSecondChangeA, 14);
  steps::Show(scene, kSecondPhasePictureB, 1, kForced);
  steps::WaitForClip(room, kSecondChangeA);
  steps::SwapAndPlay(room, kSecondChangeB, kSecondChangeA, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, kSecondChangeC, kSecondChangeB, {.repeat = 3, .fps = 4});
  steps::Swap(scene, kSecondListen2, kSecondChangeC, kForced);
  // Text 24172 is disabled. The first pair of lines is armed for TalkAndIdle's next talk.
  scene.SetTextEnabled(24172, false);
  room.GetGameState()->SetVar(kFirstPairNext, 1);
}

// One clip played once forward or backward, with what lies on the spot
// (0: nothing) hidden or shown again at its third frame.
void ReachSpot(CRoom& room, uint32_t clip, uint32_t hide, int direction, uint32_t picture,
               int visible) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, clip, hide, kForced);
  steps::PlayClip(scene, clip, {.repeat = 1, .fps = 4, .direction = direction});
  steps::WaitForFrame(room, clip, 3);
  // With picture set to 0, nothing on the spot is touched.
  if (picture != 0) steps::Show(scene, picture, visible);
  steps::WaitForClip(room, clip);
}

// A clip played with a looping sound that stops with it.
void PlayWithSound(CRoom& room, uint32_t clip, uint32_t hide, int passes, uint32_t sound) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, clip, hide, kForced);
  steps::PlayClip(scene, clip, {.repeat = passes, .fps = 4});
  // The sound starts with the clip and stops once the clip has ended.
  steps::PlaySound(scene, sound);
  steps::WaitForClip(room, clip);
  steps::StopSound(scene, sound);
}

void SecondCharacterAtTheSpot(CRoom400002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  steps::SwapAndPlay(room, kAtSpot1, kSecondListen2, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, kAtSpot2, kAtSpot1, {.repeat = 1, .fps = 4});
  PlayWithSound(room, kAtSpot3, kAtSpot2, 3, kSoundSpotA);
  const bool itemOnSpot = state->GetVar(kRoom400002ItemOnSpot) == 1;
  // The clips follow what lies on the spot: the brought item's picture or the spot's object.
  const uint32_t reach = itemOnSpot ? kReachForItem : kReachForObject;
  const uint32_t hold = itemOnSpot ? kHoldItem : kHoldObject;
  // With the spot empty (the hero holds its object) the character reaches
  // into nothing: the object must not show again there.
  const bool spotEmpty = state->GetVar(kRoom400002SpotEmptied) == 1 && !itemOnSpot;
  // For example, if the brought item lies there, kSpotPicture is hidden at the reach's third frame
  // and shown again on the way back. If the hero holds the object, 0 leaves the spot as it is.
  // Otherwise kSpotObject is hidden and shown.
  const uint32_t onSpot = itemOnSpot ? kSpotPicture : (spotEmpty ? 0 : kSpotObject);
  ReachSpot(room, reach, kAtSpot3, steps::kOwnSetting, onSpot, 0);
  steps::SwapAndPlay(room, hold, reach, {.repeat = 3, .fps = 4});
  // The same reach clip is played backward, from the hold clip.
  ReachSpot(room, reach, hold, steps::kBackward, onSpot, 1);
  steps::Show(scene, kAtSpot4, 1, kForced);
  // Both reach clips are hidden, whichever one was used.
  steps::ShowAll(scene, {kReachForObject, kReachForItem}, 0, kForced);
  steps::PlayClipAndWait(room, kAtSpot4, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, kAtSpot5, kAtSpot4, {.repeat = 3, .fps = 4});
  PlayWithSound(room, kAtSpot6, kAtSpot5, 4, kSoundSpotB);
  steps::SwapAndPlay(room, kAtSpot7, kAtSpot6, {.repeat = 1, .fps = 4});
  steps::SwapAndPlay(room, kAtSpot8, kAtSpot7, {.repeat = 2, .fps = 4});
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 165, 165);
  // Each item is given at most once, guarded by its own variable.
  if (state->GetVar(kRoom400002SpotEmptied) == 0 && state->GetVar(kRoom400002GaveA02A3) == 0) {
    scene.AddItem(kItemFromSpotObject);
    state->SetVar(kRoom400002GaveA02A3, 1);
  }
  if (state->GetVar(kRoom400002ItemOnSpot) == 1 && state->GetVar(kRoom400002GaveA02A5) == 0) {
    scene.AddItem(kItemFromSpotPicture);
    state->SetVar(kRoom400002GaveA02A5, 1);
  }
  steps::Swap(scene, kAtSpot1, kAtSpot8, kForced);
  steps::PlayClipAndWait(room, kAtSpot1, {.repeat = 1, .fps = 4, .direction = steps::kBackward});
  steps::Swap(scene, kSecondListen2, kAtSpot1, kForced);
  // These clips were played backward, so their direction is set back for later plays.
  for (uint32_t id : {kAtSpot1, kReachForObject, kReachForItem}) {
    steps::SetPlayback(scene, id, {.direction = steps::kForward});
  }
}

void SecondCharacterGestures(CRoom400002& room, uint32_t, int) {
  steps::SwapAndPlay(room, kSecondGesture, kSecondListen2, {.repeat = 3, .fps = 4});
  steps::Swap(steps::SceneOf(room), kSecondListen2, kSecondGesture, kForced);
}

void Interlude(CRoom400002& room, uint32_t, int) { steps::CutsceneInterlude(room); }

}  // namespace

// Actions run before their lines. A row with several ids applies to each of them.
constexpr Hook kLineActions[] = {
    {countdown::kLineItemReverts, RevertItem},
    {24006, TakeFromSpot},
    {24032, HeroFacesTheViewer},
    {24029, HeroTakesHisPose},
    {24099, FirstCharacterGestures},
    {24100, FirstCharacterGesturesTwice},
    {24170, PutOnSpot, 0},
    {24184, HeroOpensTheWay},
    {24185, WayOpens},
    {{24040, 24042, 24054}, FirstCharacterTakesOtherPictures},
};

// Hooks run after their lines are done.
constexpr Hook kLinesDone[] = {
    {{24040, 24042, 24054}, FirstCharacterTakesItsPicturesBack},
    {{24152, 24159}, HeroIdlesAsAtFirst},
    {24006, PutBackOnSpot},
    {{24115, 24120, 24126}, HeroAnswers},
    {24029, HeroLeavesHisPose},
    {24099, SecondCharacterChangesPhase},
    {{24153, 24163}, SecondCharacterAtTheSpot},
    {{24160, 24166}, SecondCharacterGestures},
    {24170, PutBackFromPicture, 1},
    {27094, Interlude},
};

}  // namespace room400002

int CRoom400002::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400002::kLineActions, lineIndex, textId);
}

int CRoom400002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room400002::kLinesDone, lineIndex, textId);
}
