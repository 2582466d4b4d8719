// Room 0x800007's scene: the conversation asked for, the end once the final
// clip has played (cutscene 0x400005, then the final room), the corner
// figure's reactions, the per-tick rules of the clips, and the clip
// sequences around lines 34004, 34006, 34009, 34014 and 34015.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800007.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "world/GameState.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace room800007 {
namespace {

using steps::kForced;

void SetRepeatCounts(CScene& scene, std::initializer_list<uint32_t> ids, int count) {
  for (uint32_t id : ids) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->SetRepeatCount(count);
  }
}

// The corner figure leaves its rest for the first part of its reaction.
void StartReaction(CScene& scene) {
  if (CAnimSprite* reacts = steps::FindClip(scene, kCornerReacts)) {
    reacts->SetRepeatCount(1);
    reacts->SetFps(5);
  }
  steps::Swap(scene, kCornerReacts, kCornerRests);
  steps::PlayClip(scene, kCornerReacts);
}

// The first part of the reaction hands over to the second, three passes at
// 10 frames per second, and that one back to the rest (whose frame list
// and rate of Enter still hold).
constexpr steps::ClipStep kReactionSteps[] = {
    {kCornerReacts, kCornerReactsOn, {.repeat = 3, .fps = 10}},
    {kCornerReactsOn, kCornerRests},
};

// Before lines 34004 and 34009: the third character's three clips, the
// first played to its end, the second with another character's clip and
// the scene sound, the third left playing as the line begins.
struct Sequence {
  const uint32_t* third;
  uint32_t otherOnce;
  uint32_t otherListen;
  uint32_t alsoHidden;
};
constexpr Sequence kWithTheSecond = {kThirdBefore34004, kSecondOnce, kSecondListen, kTop};
constexpr Sequence kWithTheFirst = {kThirdBefore34009, kFirstOnce, kFirstListen, 0};

void PlaySequence(CRoom800007& room, const Sequence& sequence) {
  CScene& scene = steps::SceneOf(room);
  const uint32_t* third = sequence.third;
  SetRepeatCounts(scene, {third[0], third[1], third[2], sequence.otherOnce}, 1);
  steps::Swap(scene, third[0], kThirdListen, kForced);
  steps::PlayClipAndWait(room, third[0]);
  steps::Swap(scene, third[1], third[0], kForced);
  steps::Swap(scene, sequence.otherOnce, sequence.otherListen, kForced);
  if (sequence.alsoHidden != 0) steps::Show(scene, sequence.alsoHidden, 0, kForced);
  steps::PlayClip(scene, third[1]);
  steps::PlayClip(scene, sequence.otherOnce);
  steps::PlaySound(scene, kSceneSound);
  steps::WaitForClip(room, third[1]);
  steps::Swap(scene, third[2], third[1], kForced);
  steps::PlayClip(scene, third[2]);
}

void TheThirdPlaysWithTheSecond(CRoom800007& room, uint32_t, int) {
  PlaySequence(room, kWithTheSecond);
}
void TheThirdPlaysWithTheFirst(CRoom800007& room, uint32_t, int) {
  PlaySequence(room, kWithTheFirst);
}

// Before lines 34006 and 34014: the third character listens again.
void ThirdListens(CRoom800007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kThirdListen, 1, kForced);
  steps::ShowAll(scene, {kThirdBefore34004[2], kThirdBefore34009[2]}, 0, kForced);
}

// After line 34015: the fourth character's clip, then the final clip.
void TheFourthEndsTheScene(CRoom800007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  SetRepeatCounts(scene, {kFourthOnce, kFinalClip}, 1);
  steps::Show(scene, kFourthOnce, 1, kForced);
  steps::ShowAll(scene, {kFourthStands, kFourthSpeaks, kFourthListen}, 0, kForced);
  steps::PlayClipAndWait(room, kFourthOnce);
  steps::Swap(scene, kFinalClip, kFourthOnce, kForced);
  steps::PlayClip(scene, kFinalClip, {.repeat = 1, .fps = 5});
  room.GetGameState()->SetVar(kStandingClipsDue, 1);
}

using Hook = steps::LineHook<CRoom800007>;
constexpr Hook kLineActions[] = {
    {34004, TheThirdPlaysWithTheSecond},
    {{34006, 34014}, ThirdListens},
    {34009, TheThirdPlaysWithTheFirst},
};
constexpr Hook kLinesDone[] = {
    {34015, TheFourthEndsTheScene},
};

}  // namespace
}  // namespace room800007

int CRoom800007::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  if (StartConversation() == 0 || EndScene() == 0 || UpdateReactionClips() == 0) return 0;
  return 1;
}

int CRoom800007::StartConversation() {
  using namespace room800007;
  // On a first arrival this asks a second time, one tick after Start: the
  // conversation then starts again from its first line.
  if (GetGameState()->GetVar(kConversationRequested) == 0) {
    steps::SceneOf(*this).HeroSay(kConversation);
    GetGameState()->SetVar(kConversationRequested, 1);
  }
  return 1;
}

int CRoom800007::EndScene() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::ClipDone(scene, kFinalClip)) return 1;
  steps::Show(scene, kFinalClip, 0, steps::kForced);
  steps::RunCutscene(*this, kFinalCutscene);
  scene.StopAll(1);
  GetOwner()->GotoRoom(kFinalRoom);
  return 0;
}

int CRoom800007::UpdateReactionClips() {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  auto shown = [&scene](uint32_t id) { return steps::IsVisible(scene, id); };
  if (shown(kFinalClip)) {
    // Started afresh on every tick while the final clip shows.
    steps::Show(scene, kCornerWatches, 1);
    steps::ShowAll(scene, {kCornerReactsOn, kCornerReacts, kCornerRests}, 0);
    if (CAnimSprite* watches = steps::FindClip(scene, kCornerWatches)) {
      watches->SetRepeatCount(0);
      watches->SetFps(1);
    }
    steps::PlayClip(scene, kCornerWatches);
  }
  if (shown(kFirstOnce) && shown(kCornerRests)) StartReaction(scene);
  if (shown(kSecondOnce) && shown(kCornerRests)) StartReaction(scene);
  if (shown(kFourthOnce) && shown(kCornerRests)) {
    // The wait ends also when the clip finishes without showing the frame.
    steps::WaitForFrame(*this, kFourthOnce, kFourthOnceCue);
    StartReaction(scene);
  }
  steps::RunClipChain(scene, kReactionSteps);
  return 1;
}

int CRoom800007::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  using namespace room800007;
  CScene& scene = steps::SceneOf(*this);
  for (uint32_t id : {kSecondOnce, kFirstOnce}) {
    if (steps::ClipDone(scene, id)) steps::Show(scene, id, 0, steps::kForced);
  }
  if (steps::TakePending(scene, kStandingClipsDue, kFourth)) {
    steps::ShowAll(scene, {kFirstListen, kSecondListen, kFourthStands}, 0);
  }
  if (steps::ShowsFrame(scene, kFinalClip, kFinalClipCue)) {
    steps::Show(scene, kThirdAtTheEnd, 1, steps::kForced);
    steps::ShowAll(scene, {kThirdListen, kFirstListen}, 0, steps::kForced);
  }
  return 1;
}

int CRoom800007::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800007::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom800007::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room800007::kLinesDone, lineIndex, textId);
  return 1;
}
