// Room 0x800007's line hooks: the clip sequences around lines 34004, 34006,
// 34009, 34014 and 34015, the last of which starts the final clip.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800007.h"
#include "rooms/last_chapter/Room800007Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800007 {
namespace {

using steps::kForced;

// Before lines 34004 and 34009: the third character's three clips, the
// first played to its end, the second with another character's clip and
// the scene sound, the third left playing as the line begins.
struct Sequence {
  uint32_t first;
  uint32_t second;
  uint32_t third;
  uint32_t otherOnce;
  uint32_t otherListen;
  uint32_t alsoHidden;
};
constexpr Sequence kWithTheSecond = {kThird34004First, kThird34004Second, kThird34004Third,
                                     kSecondOnce,      kSecondListen,     kTop};
constexpr Sequence kWithTheFirst = {kThird34009First, kThird34009Second, kThird34009Third,
                                    kFirstOnce,       kFirstListen,      0};

void PlaySequence(CRoom800007& room, const Sequence& sequence) {
  CScene& scene = steps::SceneOf(room);
  for (uint32_t id : {sequence.first, sequence.second, sequence.third, sequence.otherOnce}) {
    steps::SetPlayback(scene, id, {.repeat = 1});
  }
  steps::Swap(scene, sequence.first, kThirdListen, kForced);
  steps::PlayClipAndWait(room, sequence.first);
  steps::Swap(scene, sequence.second, sequence.first, kForced);
  steps::Swap(scene, sequence.otherOnce, sequence.otherListen, kForced);
  if (sequence.alsoHidden != 0) steps::Show(scene, sequence.alsoHidden, 0, kForced);
  steps::PlayClip(scene, sequence.second);
  steps::PlayClip(scene, sequence.otherOnce);
  steps::PlaySound(scene, kSceneSound);
  steps::WaitForClip(room, sequence.second);
  steps::Swap(scene, sequence.third, sequence.second, kForced);
  steps::PlayClip(scene, sequence.third);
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
  steps::ShowAll(scene, {kThird34004Third, kThird34009Third}, 0, kForced);
}

// After line 34015: the fourth character's clip, then the final clip.
void TheFourthEndsTheScene(CRoom800007& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kFourthOnce, 1, kForced);
  steps::ShowAll(scene, {kFourthStands, kFourthSpeaks, kFourthListen}, 0, kForced);
  steps::PlayClipAndWait(room, kFourthOnce, {.repeat = 1});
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

int CRoom800007::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800007::kLineActions, lineIndex, textId);
}

int CRoom800007::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800007::kLinesDone, lineIndex, textId);
}
