// Room 0x800002's line hooks: the pictures and pickups of its 29xxx lines,
// the scene of line 29162, the hero double that ends the area timer, the
// animations of the two staged conversations with the flags that end them,
// the interlude cutscene and the area's shared hook of line 29243 with its
// counterpart after line 29158.
#include <initializer_list>

#include "objects/AnimSprite.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800002 {
namespace {

using Hook = steps::LineHook<CRoom800002>;
using steps::kForced;

// Pictures 0x108C7 to 0x108CA are reached from here.
constexpr POINT kStopAtMiddlePictures = {261, 141};

// Gives the hooks a reference to the room's game state so that they can write
// StateOf(room).SetVar; the pointer from GetGameState is dereferenced as it is.
CGameState& StateOf(CRoom800002& room) { return *room.GetGameState(); }

// A clip stopped.
void Stop(CScene& scene, uint32_t id) {
  // A clip that FindClip does not find is skipped, so stopping a clip that is absent does nothing.
  if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
}

// The third character's gesture played once forward or backward.
void PlayTheThirdsGesture(CRoom800002& room, int direction) {
  steps::PlayClipAndWait(room, kThirdGesture, {.repeat = 1, .fps = 5, .direction = direction});
}

// The hero double of the handing-over scenes: the hero walks to the fifth
// character, turns away and the double plays in his place, once.
void DoubleSequence(CRoom800002& room) {
  // The order matters: the hero walks to (225, 190) and turns to 180 before the double is shown,
  // and he is hidden only after that, so the double takes his place with no frame where both or
  // neither show. OnEventSync plays kDoubleSound on the double's frame 3. The shadow is shown only
  // under the Shadows setting, but ShowAll hides both clips either way.
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 225, 190);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  steps::Show(scene, kDoubleClip, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kDoubleShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kDoubleClip, {.repeat = 1, .fps = 12});
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kDoubleClip, kDoubleShadow}, 0);
}
// The second half of each hand-over pair: the hero steps to (185, 190) and turns to 225 before the
// area call that follows it.
void ClosingWalk(CRoom800002& room) {
  steps::WalkHeroTo(room, 185, 190);
  steps::HeroAct(room, ACTOR_DO_TURN, 225);
}

// A chain of replacing animations (X for Y at f fps, n passes) that ends
// on the clip it began with again.
struct Replace {
  // The clip played in this step, shown in place of `replaced`.
  uint32_t clip;
  // The clip on screen before this step: the chain's first clip for the first step, the previous
  // step's `clip` after that.
  uint32_t replaced;
  int fps;
  // The repeat count of the play.
  int passes;
};
// The chain must not be empty, because begin() and end() - 1 are dereferenced. For example,
// TheFirstReactsInA shows 0x21D08 for 0x21D01 (5 passes at 3 fps), then 0x21D07 for 0x21D08 and
// 0x21D0A for 0x21D07 (3 passes each), and then shows 0x21D01 again in place of 0x21D0A and plays
// it.
void ReplaceChain(CRoom800002& room, std::initializer_list<Replace> chain) {
  CScene& scene = steps::SceneOf(room);
  for (const Replace& step : chain) {
    // Each step waits for its passes to finish, so the next step starts only after this one is
    // done.
    steps::ClipStepAndWait(
        room,
        {.from = step.replaced, .to = step.clip, .play = {.repeat = step.passes, .fps = step.fps}});
  }
  const uint32_t rest = chain.begin()->replaced;
  steps::Swap(scene, rest, (chain.end() - 1)->clip);
  steps::PlayClip(scene, rest);
}

// Before the lines.
void HeroReplacesTheLeftPicture(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture108C5);
  steps::Swap(steps::SceneOf(room), kPicture108C6, kPicture108C5);
  StateOf(room).SetVar(kChanged108C4, 1);
}
void HeroUncoversTheMiddlePictures(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStopAtMiddlePictures.x, kStopAtMiddlePictures.y);
  steps::ShowAll(scene, {kPicture108C7, kPicture108C9, kPicture108C8}, 1);
  steps::Show(scene, kPicture108CA, 0);
  StateOf(room).SetVar(kUncovered108C7, 1);
}
void HeroTakesTheUncoveredItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, kStopAtMiddlePictures.x, kStopAtMiddlePictures.y);
  scene.AddItem(kItemA0345);
  steps::Show(scene, kPicture108C9, 0);
  StateOf(room).SetVar(kTaken108C9, 1);
}
void TheThirdBeginsItsGesture(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kThirdGesture, kThirdListen, kForced);
  PlayTheThirdsGesture(room, steps::kForward);
}
void TheThirdsSceneBegins(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 0);
  steps::Show(scene, kPicture108C1, 0, kForced);
  steps::ShowAll(scene, {kScene29162Clip, kScenePose1}, 1, kForced);
  steps::ShowAll(scene, {kThirdIdle2, kThirdIdle1, kThirdListen}, 0, kForced);
  steps::PlayClip(scene, kScenePose1, {.repeat = 0});
  StateOf(room).SetVar(kScene29162, 1);
}
void TheThirdsSceneEnds(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kPicture108C1, 1);
  steps::Show(scene, kThirdListen, 1, kForced);
  steps::ShowAll(scene, {kScene29162Clip, kScenePose1, kScenePose3}, 0, kForced);
  StateOf(room).SetVar(kScene29162, 0);
  // Written only while the variable is still 0, so the first end of the scene sets it and later
  // ends leave it unchanged.
  if (StateOf(room).GetVar(area80::kHubSceneEnded) == 0)
    StateOf(room).SetVar(area80::kHubSceneEnded, 1);
}
void TheSceneTakesItsSecondPose(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kScenePose2, kScenePose1, kForced);
  steps::PlayClip(steps::SceneOf(room), kScenePose2, {.repeat = 0});
}
void TheSceneTakesItsThirdPose(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kScenePose3, kScenePose2, kForced);
  steps::PlayClip(steps::SceneOf(room), kScenePose3, {.repeat = 0});
}
void TheDoubleHandsOver(CRoom800002& room, uint32_t, int) { DoubleSequence(room); }
void TheRoomsStopCarryingTheTime(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::StopCarryingAreaTimer(steps::SceneOf(room));
}
// After the double, the fifth character listens with the look that is not applied: with
// kLookAApplied at 1 it gets kLookBListen, otherwise kLookAListen. A missing group is skipped.
void TheDoubleHandsOverAndTheFifthListens(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  if (CSpriteGroup* group = steps::FindGroup(steps::SceneOf(room), kCharacter5)) {
    group->SetListenClip(lookA ? kLookBListen : kLookAListen);
  }
}
void TheTimedItemIsHandedOver(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  area80::HandOverTimedItem(steps::SceneOf(room));
}
// The clip is rebuilt at (182, 66), the spot kLookSpeaksAt also uses. It is kLookAListen from
// entry 0x81D26 when look A is applied, and otherwise kFifthListen from 0x81D1E.
void TheDoubleHandsOverAndTheFifthRests(CRoom800002& room, uint32_t, int) {
  DoubleSequence(room);
  const bool lookA = StateOf(room).GetVar(kLookAApplied) == 1;
  steps::RebuildClip(steps::SceneOf(room), kCharacter5, lookA ? kLookAListen : kFifthListen,
                     lookA ? 0x81D26 : 0x81D1E, {182, 66}, 0, 1);
}
void HeroGivesUpTheThirdItem(CRoom800002& room, uint32_t, int) {
  ClosingWalk(room);
  steps::SceneOf(room).RemoveItem(0xA03A1, 0);
}
void HeroTakesTheItemBesideTheFifth(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter5);
  scene.AddItem(kItemA0342);
  steps::Show(scene, kPicture108C2, 0);
  StateOf(room).SetVar(kTaken108C2, 1);
}
void TheSecondSpeaksInItsFirstClip(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kSecondSpeaks1, kSecondListen, kForced);
  steps::PlayClip(steps::SceneOf(room), kSecondSpeaks1, {.repeat = 0});
}
void TheSecondSpeaksInItsSecondClip(CRoom800002& room, uint32_t, int) {
  steps::Swap(steps::SceneOf(room), kSecondSpeaks2, kSecondListen, kForced);
  steps::PlayClip(steps::SceneOf(room), kSecondSpeaks2, {.repeat = 0});
}

// After the lines.
void TheSecondPoseStops(CRoom800002& room, uint32_t, int) {
  // Pose 2 halts on its current frame, and the next forced swap puts pose 3 in its place.
  Stop(steps::SceneOf(room), kScenePose2);
}
// Pose 1 is stopped as well before it is shown in place of pose 3, so it comes back still and not
// running its earlier play.
void TheSceneTakesItsFirstPoseAgain(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  Stop(scene, kScenePose3);
  Stop(scene, kScenePose1);
  steps::Swap(scene, kScenePose1, kScenePose3, kForced);
}
// Both speaking clips are hidden and stopped, because this hook does not know which of the two was
// on screen.
void TheSecondListensAgain(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kSecondListen, 1, kForced);
  steps::ShowAll(scene, {kSecondSpeaks1, kSecondSpeaks2}, 0, kForced);
  Stop(scene, kSecondSpeaks1);
  Stop(scene, kSecondSpeaks2);
}
void HeroShowsTheChangedPicture(CRoom800002& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kPicture108C5);
  steps::Show(steps::SceneOf(room), kPicture108C4, 1);
}
// The gesture is shown again in place of the listen clip, played backward, and then swapped back
// to the listen clip.
void TheThirdEndsItsGesture(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kThirdGesture, kThirdListen, kForced);
  PlayTheThirdsGesture(room, steps::kBackward);
  steps::Swap(scene, kThirdListen, kThirdGesture, kForced);
}
void TheThirdGivesItsItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0341);
  steps::Show(scene, kThirdGesture, 1, kForced);
  steps::ShowAll(scene, {kThirdListen, kThirdIdle2}, 0, kForced);
  PlayTheThirdsGesture(room, steps::kForward);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter3);
  steps::Swap(scene, kThirdListen, kThirdGesture, kForced);
}
void TheFourthReactsInA(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{kFourthReactsInA, kFourthListen, 6, 3}});
}
void TheFirstReactsInA(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{kFirstReactsInA1, kFirstListen, 3, 5},
                      {kFirstReactsInA2, kFirstReactsInA1, 3, 3},
                      {kFirstReactsInA3, kFirstReactsInA2, 3, 3}});
}
void TheSeventhReactsInA(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{kSeventhReactsInA, kSeventhInA, 3, 3}});
}
// Once this is set, HandleExits clears VarHubConversationOn and goes to room 0x800006 as soon as
// the sixth character is not locked.
void ConversationAEnds(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(VarHubConversationADone, 1);
}
void TheFourthReactsInB(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{kFourthReactsInB, kFourthInB, 3, 3}});
}
void TheFirstReactsInB(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room,
               {{kFirstReactsInB1, kFirstInB, 3, 5}, {kFirstReactsInB2, kFirstReactsInB1, 3, 3}});
}
void TheSeventhReactsInB(CRoom800002& room, uint32_t, int) {
  ReplaceChain(room, {{kSeventhReactsInB, kSeventhStagedListen, 3, 3}});
}
void ConversationBEndsWithItsItem(CRoom800002& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.AddItem(kItemA0347);
  scene.SetTextEnabled(29054, false);
  StateOf(room).SetVar(VarHubConversationBDone, 1);
}
// The counterpart of the shared hook of line 29243: whichever of the two
// lines comes second opens line 29270.
void OpenTheAnswerOfTheHubsLine(CRoom800002& room, uint32_t, int) {
  StateOf(room).SetVar(area80::kHubLine29158Spoken, 1);
  const bool after29243 = StateOf(room).GetVar(area80::kSharedLineSpoken) == 1;
  steps::SceneOf(room).SetTextEnabled(
      after29243 ? area80::kAnswerAfterBothLines : area80::kAnswerAfterTheHubLine, true);
}
// Each of the nine lines makes the hero say 29162, whose kLineActions entry starts the third
// character's scene.
void HeroAsksForTheScene(CRoom800002& room, uint32_t, int) { steps::SceneOf(room).HeroSay(29162); }

// Run before a line is spoken. An entry can list several text IDs, and two entries for the same
// lines are told apart by their third value.
constexpr Hook kLineActions[] = {
    {{29016, 29018}, HeroReplacesTheLeftPicture},
    {29039, HeroUncoversTheMiddlePictures},
    {29046, HeroTakesTheUncoveredItem},
    {29149, TheThirdBeginsItsGesture},
    {{29162, 29188, 29284}, TheThirdsSceneBegins},
    {{29166, 29196, 29279}, TheThirdsSceneEnds},
    {{29192, 29275}, TheSceneTakesItsSecondPose},
    {{29194, 29277}, TheSceneTakesItsThirdPose},
    {{29211, 29214}, TheDoubleHandsOver, 0},
    {{29211, 29214}, TheRoomsStopCarryingTheTime, 1},
    {{29217, 29222}, TheDoubleHandsOverAndTheFifthListens, 0},
    {{29217, 29222}, TheTimedItemIsHandedOver, 1},
    {{29231, 29236}, TheDoubleHandsOverAndTheFifthRests, 0},
    {{29231, 29236}, HeroGivesUpTheThirdItem, 1},
    {{29226, 29240}, HeroTakesTheItemBesideTheFifth},
    {{38002, 38006, 38011, 38025}, TheSecondSpeaksInItsFirstClip},
    {{38004, 38023}, TheSecondSpeaksInItsSecondClip},
};

// Run after a line. Many IDs pair with a kLineActions entry that began the clip which this entry
// stops or swaps back.
constexpr Hook kLinesDone[] = {
    {{29192, 29275}, TheSecondPoseStops},
    {{29194, 29277}, TheSceneTakesItsFirstPoseAgain},
    {{38002, 38004, 38006, 38011, 38023, 38025}, TheSecondListensAgain},
    {{29016, 29018}, HeroShowsTheChangedPicture},
    {29149, TheThirdEndsItsGesture},
    {{29200, 29283}, TheThirdGivesItsItem},
    {38007, TheFourthReactsInA},
    {38012, TheFirstReactsInA},
    {38017, TheSeventhReactsInA},
    {38020, ConversationAEnds},
    {38026, TheFourthReactsInB},
    {38030, TheFirstReactsInB},
    {38033, TheSeventhReactsInB},
    {38039, ConversationBEndsWithItsItem},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
    {29158, OpenTheAnswerOfTheHubsLine},
    {{29168, 29170, 29172, 29174, 29176, 29178, 29180, 29182, 29184}, HeroAsksForTheScene},
};

}  // namespace
}  // namespace room800002

// lineKind is ignored; hooks are matched by the line index and the text ID, and RunLineHooks's
// result is returned.
int CRoom800002::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800002::kLineActions, lineIndex, textId);
}

// This is the same dispatch as OnLineAction, run over the after-line table.
int CRoom800002::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800002::kLinesDone, lineIndex, textId);
}
