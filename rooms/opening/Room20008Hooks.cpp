// Room 0x20008's line hooks: the hero's clips in his place, the items the
// host and the visitors give and take, the visit of the guest and its
// companion, the music of their visit, and the story flags of two lines.
#include "objects/Actor.h"
#include "objects/SpriteGroup.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20008.h"
#include "rooms/opening/Room20008Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20008 {

namespace {

using steps::kForced;
using Hook = steps::LineHook<CRoom20008>;

// A hero clip in place of the hero: shown, played once at fps
// (steps::kOwnSetting: its own rate).
void PlayHeroClip(CScene& scene, uint32_t clipId, int fps, steps::Force force) {
  // The clip is shown, forced or not as the caller asks, before the hero is hidden, so the clip
  // takes the hero's place; a repeat of 1 plays it once.
  steps::Show(scene, clipId, 1, force);
  steps::ShowHero(scene, 0);
  steps::PlayClip(scene, clipId, {.repeat = 1, .fps = fps});
}

// The hero takes something out and holds it up, endlessly.
void HeroHoldsUp(CRoom20008& room, uint32_t held) {
  CScene& scene = steps::SceneOf(room);
  // The take-out clip runs at its own rate and is waited on to its end before the held clip is
  // swapped in for it; the hero stays hidden until HeroPutsItAway shows him again.
  PlayHeroClip(scene, kTakeOut, steps::kOwnSetting, steps::kUnforced);
  steps::WaitForClip(room, kTakeOut);
  steps::Swap(scene, held, kTakeOut);
  steps::PlayClip(scene, held, {.repeat = 0});
}

// Before the lines.

void HeroAsksTheLastQuestion(CRoom20008& room, uint32_t, int) {
  steps::EnableAndSay(steps::SceneOf(room), 13234);
}

// Runs as texts 13024 and 13253 play; those two texts, with 13064 and 13066, run HeroPutsItAway
// when they end.
void HeroHoldsUpTheFirstThing(CRoom20008& room, uint32_t, int) { HeroHoldsUp(room, kHeldFirst); }

void HeroHoldsUpTheSecondThing(CRoom20008& room, uint32_t, int) { HeroHoldsUp(room, kHeldSecond); }

// After the lines.

void HostGivesTheHeroAnItem(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The gesture toward the host plays first; only then does the host switch to its second rest
  // clip, the item arrive and kSecondRest become 1.
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  room.ShowSecondRest();
  scene.AddItem(0xA0162);
  room.GetGameState()->SetVar(kSecondRest, 1);
}

// Runs when a text of Range(13195, 13197) ends; 13199 is also the text whose end runs
// HostGivesTheHeroAnItem in kLinesDone.
void HeroSaysItsThanks(CRoom20008& room, uint32_t, int) { steps::SceneOf(room).HeroSay(13199); }

void TheVisitorsArrive(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The visitors' rest clips appear, and the host is left on kHostRest3 alone: its other rest
  // clips, the three idle chain steps and kHostOnce are all hidden.
  steps::ShowAll(scene, {kGuestRest, kCompanionRest}, 1, kForced);
  if (CSprite* guest = steps::FindSprite(scene, kGuest)) guest->SetTalkPoint(105, 45);
  steps::Show(scene, kHostRest3, 1);
  steps::ShowAll(scene, {kHostRest, kHostRest2, kChainStep3, kChainStep2, kChainStep1, kHostOnce},
                 0);
  // kHostRest3 loops without end (repeat 0) at 1 fps and becomes the host's listen clip;
  // HostGivesItsGift later swaps kHostGives in for it.
  steps::PlayClip(scene, kHostRest3, {.repeat = 0, .fps = 1});
  if (CSpriteGroup* host = steps::FindGroup(scene, kHost)) host->SetListenClip(kHostRest3);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(50, 145);
  scene.RemoveItem(0xA016A, 0);
  room.PutTheGuestsClipsHome();
  steps::HeroAct(room, ACTOR_DO_TURN, 0);
  // The room's own track starts with loop points 8043 and 104027; TheVisitorsLeave switches back
  // to kAreaTrack.
  steps::StartMusic(scene, kOwnTrack, 8043, 104027);
  scene.HeroSay(13278);
}

void HeroLaysOutTheCarpet(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // At 6 fps the carpet picture appears at frame 12 while the clip still runs; the hero is shown
  // again and the clip hidden only after the clip's end.
  PlayHeroClip(scene, kLaysCarpet, 6, steps::kUnforced);
  steps::WaitForFrame(room, kLaysCarpet, 12);
  steps::Show(scene, kCarpet, 1);
  steps::WaitForClip(room, kLaysCarpet);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kLaysCarpet, 0);
}

void HeroSitsDownAndUp(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Sitting down and getting up each play once at 4 fps and are waited on to their end, with
  // kGetsUp swapped in for kSitsDown between them.
  PlayHeroClip(scene, kSitsDown, 4, steps::kUnforced);
  steps::WaitForClip(room, kSitsDown);
  steps::Swap(scene, kGetsUp, kSitsDown);
  steps::PlayClip(scene, kGetsUp, {.repeat = 1, .fps = 4});
  steps::WaitForClip(room, kGetsUp);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kGetsUp, 0);
}

void HeroStepsOnTheCarpet(CRoom20008& room, uint32_t, int) {
  // The carpet picture is hidden at frame 2; neither the hero nor the clip is switched back here,
  // so kStepsOnCarpet stays in the hero's place until HeroStepsOffTheCarpet swaps kStepsOffCarpet
  // in for it.
  PlayHeroClip(steps::SceneOf(room), kStepsOnCarpet, 4, kForced);
  steps::WaitForFrame(room, kStepsOnCarpet, 2);
  steps::Show(steps::SceneOf(room), kCarpet, 0);
  steps::WaitForClip(room, kStepsOnCarpet);
}

void CompanionPlaysItsTune(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Forced swaps on both sides; the tune clip plays 8 passes with kTuneSound started beside it,
  // and the rest clip returns only after the last pass.
  steps::Swap(scene, kCompanionTune, kCompanionRest, kForced);
  steps::PlayClip(scene, kCompanionTune, {.repeat = 8});
  steps::PlaySound(scene, kTuneSound);
  steps::WaitForClip(room, kCompanionTune);
  steps::Swap(scene, kCompanionRest, kCompanionTune, kForced);
}

void HeroStepsOffTheCarpet(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Closes the carpet clips: once this clip has ended, the hero is shown, the clip hidden and the
  // hero turned to 315.
  steps::Swap(scene, kStepsOffCarpet, kStepsOnCarpet, kForced);
  steps::PlayClip(scene, kStepsOffCarpet, {.repeat = 1, .fps = 6, .frames = {1, 1}});
  steps::WaitForClip(room, kStepsOffCarpet);
  steps::ShowHero(scene, 1);
  steps::Show(scene, kStepsOffCarpet, 0, kForced);
  steps::HeroAct(room, ACTOR_DO_TURN, 315);
}

void HeroWalksToTheVisitors(CRoom20008& room, uint32_t, int) { steps::WalkHeroTo(room, 70, 150); }

void HeroReceivesTheVisitorsGifts(CRoom20008& room, uint32_t, int) {
  // This and HeroWalksToTheVisitors both hang on text 13297; their rows differ only in the last
  // field, 4 here and 2 there. kVisitorsPicture, one of the three items, is taken back out by
  // HeroGivesTheHostThePicture.
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 60, 155);
  for (uint32_t item : {0xA0169u, 0xA0166u, kVisitorsPicture}) steps::SceneOf(room).AddItem(item);
}

void TheVisitorsLeave(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // kGuestsGone is set last, after the visitors' groups are hidden and the area track has replaced
  // the room's own track started in TheVisitorsArrive.
  steps::ShowAll(scene, {kGuest, kCompanion}, 0, kForced);
  if (CActor* hero = scene.GetHero()) hero->SetPosition(185, 167);
  steps::FaceHero(scene, 0);
  steps::StartMusic(scene, kAreaTrack, 1364, 161309);
  room.GetGameState()->SetVar(kGuestsGone, 1);
}

void HeroTakesThePicture(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Text 1004 is switched off once the picture is in the inventory and hidden and kPictureTaken is
  // 1.
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 182, 162);
  scene.AddItem(0xA0167);
  steps::Show(scene, kPicture, 0);
  room.GetGameState()->SetVar(kPictureTaken, 1);
  scene.SetTextEnabled(1004, false);
}

void HeroPutsItAway(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Undoes HeroHoldsUp for either held clip: the hero is shown and both held clips are hidden,
  // whichever one was playing.
  steps::ShowHero(scene, 1);
  steps::ShowAll(scene, {kHeldFirst, kHeldSecond}, 0);
}

void HeroGivesTheHostThePicture(CRoom20008& room, uint32_t, int) {
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  // kVisitorsPicture, added in HeroReceivesTheVisitorsGifts, leaves the inventory with the host's
  // gesture.
  steps::SceneOf(room).RemoveItem(kVisitorsPicture, 0);
}

void HostGivesItsGift(CRoom20008& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // kHostGives replaces kHostRest3, the host's rest since the visitors arrived, plays once to its
  // end and is not swapped back; the item and kGiftReceived follow the gesture.
  steps::Swap(scene, kHostGives, kHostRest3, kForced);
  steps::PlayClipAndWait(room, kHostGives, {.repeat = 1});
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHost);
  scene.AddItem(0xA0165);
  room.GetGameState()->SetVar(kGiftReceived, 1);
}

void HeroTurnsToThePartner(CRoom20008& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 90);
}

void MarkTheLineSpoken(CRoom20008& room, uint32_t, int) {
  room.GetGameState()->SetVar(kLine13104Spoken, 1);
}

// The host's story told; the last line opens once the other half is known.
void MarkTheHostsStoryTold(CRoom20008& room, uint32_t, int) {
  CGameState* state = room.GetGameState();
  state->SetVar(kHostsStoryTold, 1);
  if (state->GetVar(kOtherHalfTold) == 1) steps::SceneOf(room).SetTextEnabled(13265, true);
}

// Run while a line plays, through OnLineAction; a braced list hangs one hook on several texts.
constexpr Hook kLineActions[] = {
    {steps::Texts::Range(13230, 13233), HeroAsksTheLastQuestion},
    {{13024, 13253}, HeroHoldsUpTheFirstThing},
    {{13064, 13066}, HeroHoldsUpTheSecondThing},
};

// Run as a line ends, through OnLineDone; text 13297 has two rows, and the same hook may hang on
// several texts.
constexpr Hook kLinesDone[] = {
    {13199, HostGivesTheHeroAnItem},
    {steps::Texts::Range(13195, 13197), HeroSaysItsThanks},
    {13276, TheVisitorsArrive},
    {13290, HeroLaysOutTheCarpet},
    {13291, HeroSitsDownAndUp},
    {13293, HeroStepsOnTheCarpet},
    {13295, CompanionPlaysItsTune},
    {13296, HeroStepsOffTheCarpet},
    {13297, HeroWalksToTheVisitors, 2},
    {13297, HeroReceivesTheVisitorsGifts, 4},
    {13301, TheVisitorsLeave},
    {13030, HeroTakesThePicture},
    {{13024, 13064, 13066, 13253}, HeroPutsItAway},
    {{13326, 13335}, HeroGivesTheHostThePicture},
    {{13328, 13337, 13395, 13397}, HostGivesItsGift},
    {13236, HeroTurnsToThePartner},
    {13104, MarkTheLineSpoken},
    {13259, MarkTheHostsStoryTold},
};

}  // namespace

// Passes RunLineHooks' result straight back, unlike room 0x20009's handlers, which always return
// 1.
int CRoom20008::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom20008::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room20008
