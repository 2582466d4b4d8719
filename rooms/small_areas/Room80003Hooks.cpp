// Room 0x80003's line hooks, which carry the room's story: the main
// character's chains of clips and hand-overs, the stand-in the hero puts in
// place, the scene in which the second character takes the hero's place,
// and the story flags and texts the lines raise.
#include "objects/Actor.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80003.h"
#include "rooms/small_areas/Room80003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80003 {
namespace {

// The main character's chain of clips before lines 19227, 19231, 19251 and
// 19256; the long ending has it knock something over with a sound.
void ClipChain(CRoom& room, bool longEnding) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kChainStart, kListen, steps::kForced);
  steps::PlayClip(scene, kChainStart, {.repeat = 1, .fps = 5});
  // kChainAnimation appears at kChainStart's last frame and plays backward with repeat 0 while the
  // start clip finishes.
  steps::WaitForFrame(room, kChainStart, 0, WAIT_LAST);
  steps::Show(scene, kChainAnimation, 1);
  steps::PlayClip(scene, kChainAnimation, {.repeat = 0, .fps = 5, .direction = steps::kBackward});
  steps::WaitForClip(room, kChainStart);
  // The middle clip replaces the start clip and plays five times at 5 fps.
  steps::SwapAndPlay(room, kChainMiddle, kChainStart, {.repeat = 5, .fps = 5});
  // Either ending hides the chain animation as the middle clip is swapped out. Only the long
  // ending plays the knock clip, with its sound, before kChainEnd.
  if (longEnding) {
    steps::Swap(scene, kChainKnocks, kChainMiddle, steps::kForced);
    steps::Show(scene, kChainAnimation, 0);
    steps::PlayClip(scene, kChainKnocks, {.repeat = 1, .fps = 10});
    steps::PlaySound(scene, kKnockSound);
    steps::WaitForClip(room, kChainKnocks);
    steps::SwapAndPlay(room, kChainEnd, kChainKnocks, {.repeat = 1, .fps = 5});
  } else {
    steps::Swap(scene, kChainEnd, kChainMiddle, steps::kForced);
    steps::Show(scene, kChainAnimation, 0);
    steps::PlayClipAndWait(room, kChainEnd, {.repeat = 1, .fps = 5});
  }
  // kListen comes back whichever ending ran.
  steps::Swap(scene, kListen, kChainEnd, steps::kForced);
}

// A main-character clip shown in place of its idle, talking and listen
// clips, played once and waited for.
void MainClipOnce(CRoom& room, uint32_t clip) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, clip, 1, steps::kForced);
  steps::ShowAll(scene, {kFirstIdle, kTalking, kListen}, 0, steps::kForced);
  steps::PlayClipAndWait(room, clip, {.repeat = 1});
}

// The hero at the stand-in, working it: with the gesture's sound when he
// first puts it in place.
void WorkStandIn(CRoom& room, bool withSound) {
  if (withSound) steps::PlaySound(steps::SceneOf(room), kGestureSound);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 140, 0);
}

void MainCharacterHandsOver(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  MainClipOnce(room, kHandsOver);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SwapAndPlay(room, kHandsOverEnd, kHandsOver, {.repeat = 1});
  steps::Swap(scene, kFirstIdle, kHandsOverEnd, steps::kForced);
  steps::PlayClip(scene, kFirstIdle);
  scene.AddItem(kMainGift);
}

// After lines 19221 and 19244: the long clip reaches over 0x21312, which
// plays backward, the hero takes the stand-in back and is handed a clip.
void MainCharacterReachesOver(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kLongClip, kListen, steps::kForced);
  steps::PlayClip(scene, kLongClip, {.repeat = 1, .fps = 10});
  // Frames 18, 32 and 53 of the long clip time the reach. At 18 the effect and picture hide and
  // kReversedClip goes behind. At 32 it plays backward from the last frame Start left it on. At 53
  // it returns to the front and the effect and picture reappear.
  steps::WaitForFrame(room, kLongClip, 18);
  steps::ShowAll(scene, {kEffect, kPicture}, 0);
  steps::SetLayer(scene, kReversedClip, kBehindLayer);
  steps::WaitForFrame(room, kLongClip, 32);
  steps::PlayClip(scene, kReversedClip, {.repeat = 1, .fps = 10, .direction = steps::kBackward});
  steps::WaitForFrame(room, kLongClip, 53);
  steps::SetLayer(scene, kReversedClip, kFrontLayer);
  steps::ShowAll(scene, {kEffect, kPicture}, 1);
  steps::WaitForClip(room, kLongClip);
  steps::Swap(scene, kListen, kLongClip, steps::kForced);
  WorkStandIn(room, false);
  steps::PlayClipAndWait(room, kStandIn, {.repeat = 1, .direction = steps::kBackward});
  steps::Swap(scene, kReplaced, kStandIn);
  // The same spot and facing kWalkPoints gives for the main character.
  steps::WalkHeroTo(room, 182, 215);
  steps::HeroAct(room, ACTOR_DO_TURN, 270);
  MainClipOnce(room, kHandsOverAgain);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SwapAndPlay(room, kHandsOverAgainEnd, kHandsOverAgain, {.repeat = 1});
  steps::Swap(scene, kListen, kHandsOverAgainEnd, steps::kForced);
  // Once this is 1, Start no longer sets kReversedClip to its last frame.
  room.GetGameState()->SetVar(kLongSequenceDone, 1);
}

// After line 19263 the second character's animation takes the hero's place.
void SecondCharacterTakesTheHerosPlace(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  CGameState* state = room.GetGameState();
  // The double is shown before the hero is hidden. RestoreHero later reverses these steps.
  steps::WalkHeroTo(room, 193, 205);
  steps::HeroAct(room, ACTOR_DO_TURN, 225);
  steps::Show(scene, kDouble, 1);
  // The shadow is shown only when shadows are on, and RestoreHero hides it either way.
  if (steps::ShadowsOn()) steps::Show(scene, kShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kDouble, {.repeat = 1});
  state->SetVar(kRoom20004Condition, 1);
  state->SetVar(kCarerAway, 1);
  // Start reads this flag to keep the after-scene texts off and kTakeable out of reach.
  state->SetVar(kHeroReplacedSceneRan, 1);
  steps::SwitchTexts(scene, {6767u, 6766u}, false);
  steps::SwitchTexts(scene, {6387u, 6019u}, true);
  steps::SwitchTexts(scene, kAfterSceneTexts, false);
}

void HeroGesturesAtTheMainCharacter(CRoom80003& room, uint32_t, int) {
  steps::SceneOf(room).ClearSelection();
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
}

void MainCharacterListens(CRoom80003& room, uint32_t, int) {
  // On 19221 and 19244, listen replaces the first idle, ahead of the reach-over that those lines'
  // done-hook runs.
  steps::Swap(steps::SceneOf(room), kListen, kFirstIdle, steps::kForced);
}

void MainCharacterRunsTheLongChain(CRoom80003& room, uint32_t, int) { ClipChain(room, true); }

void MainCharacterRunsTheShortChain(CRoom80003& room, uint32_t, int) { ClipChain(room, false); }

void MainCharacterTakesItsSecondIdle(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Set first, so OnEventSync and Start treat the second idle as taken.
  room.GetGameState()->SetVar(kTurnedToSecondIdle, 1);
  steps::SwitchTexts(scene, kIdleLineTexts, false);
  ShowSecondIdle(scene);
}

void HeroTakesThePicture(CRoom80003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kTakeable);
  steps::Show(steps::SceneOf(room), kTakeable, 0);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
}

using Hook = steps::LineHook<CRoom80003>;
// A row may list several lines, and a line may appear in more than one row, as 19251 and 19256 do.
constexpr Hook kLineActions[] = {
    {{19217, 19229, 19240, 19253}, HeroGesturesAtTheMainCharacter},
    {{19219, 19242}, MainCharacterHandsOver},
    {{19221, 19244}, MainCharacterListens},
    {19227, MainCharacterRunsTheLongChain},
    {{19231, 19251, 19256}, MainCharacterRunsTheShortChain},
    {{19251, 19256}, MainCharacterTakesItsSecondIdle},
    {19262, HeroTakesThePicture},
};

// Opens text 19125 the first time 19057 or 19058 ends. kText19125Open keeps later passes from
// doing it again.
void SwitchOnTheTopicOnce(CRoom80003& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  if (state->GetVar(kText19125Open) != 0) return;
  state->SetVar(kText19125Open, 1);
  steps::SceneOf(room).SetTextEnabled(19125, true);
}

// The hero answers the last of a range of lines with the line after it.
void HeroAnswersTheRange(CRoom80003& room, uint32_t, int) { steps::SceneOf(room).HeroSay(19110); }

void HeroAnswersTheLaterRange(CRoom80003& room, uint32_t, int) {
  steps::SceneOf(room).HeroSay(19271);
}

void HeroHandsOverTheItem(CRoom80003& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kMain);
  steps::SceneOf(room).RemoveItem(0xA0165, 0);
}

void HeroPutsTheStandInInPlace(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 139, 194);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  WorkStandIn(room, true);
  steps::Swap(scene, kStandIn, kReplaced);
  steps::PlayClipAndWait(room, kStandIn, {.repeat = 1, .direction = steps::kForward});
}

// The hero walks to kTakeable's walk point, shows it again and takes it out of interaction.
void HeroPutsThePictureBack(CRoom80003& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::WalkHeroTo(room, 200, 217);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kTakeable);
  steps::Show(scene, kTakeable, 1);
  scene.RemoveInteractive(kTakeable, 0);
}

void SwitchOnTheLaterLineWhenBothSaid(CRoom80003& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  state->SetVar(kLine19119Said, 1);
  if (state->GetVar(kRoom20008Line13259Said) == 1) steps::SceneOf(room).SetTextEnabled(13265, true);
}

constexpr Hook kLinesDone[] = {
    {{19057, 19058}, SwitchOnTheTopicOnce},
    {steps::Texts::Range(19106, 19109), HeroAnswersTheRange},
    {steps::Texts::Range(19267, 19270), HeroAnswersTheLaterRange},
    {19207, HeroHandsOverTheItem},
    {{19219, 19242}, HeroPutsTheStandInInPlace},
    {{19221, 19244}, MainCharacterReachesOver},
    {19263, SecondCharacterTakesTheHerosPlace},
    {19272, HeroPutsThePictureBack},
    {19119, SwitchOnTheLaterLineWhenBothSaid},
};

}  // namespace
}  // namespace room80003

int CRoom80003::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80003::kLineActions, lineIndex, textId);
}

int CRoom80003::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80003::kLinesDone, lineIndex, textId);
}
