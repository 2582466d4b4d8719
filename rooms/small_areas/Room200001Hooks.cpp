// Room 0x200001's line hooks: the lines that wait for the character's
// reaction, the hatch the hero opens, the items he takes, his own animation,
// the work lines leave pending for the events, and his steps in and out of
// the walk-map puzzle.
#include "objects/Actor.h"
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room200001.h"
#include "rooms/small_areas/Room200001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room200001 {
namespace {

// Each flag is read by the event handlers: the due flags by WalkMapScript's pending loop,
// kDepartureDue by HandleExits, the three said flags by WalkMapScript's final check.
void SetFlag(CRoom200001& room, uint32_t flag) { room.GetGameState()->SetVar(flag, 1); }

// The lines that follow the character's reaction wait until it has played
// out.
void WaitForTheReaction(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // Waits only while kReacted is still 0 and the reaction clip shows; once OnEventSync has set
  // kReacted these lines go straight on.
  if (room.GetGameState()->GetVar(kReacted) == 0 && steps::IsVisible(scene, kReaction)) {
    steps::WaitForClip(room, kReaction);
  }
}

void HeroOpensTheHatch(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The hero gestures at the hatch, kOpened is set and the hatch clip plays forward once with its
  // sound; only after the clip ends does the hatch stop being interactive and the open walk map
  // and walk point take over.
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHatch);
  room.GetGameState()->SetVar(kOpened, 1);
  steps::PlayClip(scene, kHatch, {.repeat = 1, .direction = steps::kForward});
  steps::PlaySound(scene, kHatchSound);
  steps::WaitForClip(room, kHatch);
  scene.RemoveInteractive(kHatch, 0);
  UseMapWithBands(scene, kOpenWalkMap);
  steps::SetWalkPoints(scene, kHatchOpenWalkPoint);
}

void HeroTakesTheItems(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The two walks run in this order before the items are added; the news announced here is settled
  // in HandleExits on a later event.
  steps::WalkHeroTo(room, 72, 232);
  steps::WalkHeroTo(room, 49, 212);
  scene.AddItem(kFirstItem);
  scene.AddItem(kSecondItem);
  room.GetGameState()->SetVar(kRoom200001GaveItems, 1);
  steps::AnnounceNews(scene, VarNewsPending);
}

void HeroTurnsToTheCharacter(CRoom200001& room, uint32_t, int) {
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

using Hook = steps::LineHook<CRoom200001>;
constexpr uint32_t kTextsAskingTheWay[] = {22021, 22022, 22023, 22024};

constexpr Hook kLineActions[] = {
    {{22002, 22006, 22121, 22132}, WaitForTheReaction},
    {22122, HeroOpensTheHatch},
    {22124, HeroTakesTheItems, 0},
    {22121, HeroTurnsToTheCharacter},
};

void ItemsSoundPlays(CRoom200001& room, uint32_t, int) {
  steps::PlaySound(steps::SceneOf(room), kItemsSound);
}

// The hero's own animation; he stays hidden until the scene of the
// character's last state shows him again.
void HeroPlaysHisOwnAnimation(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  // The hero is hidden while his own clip, and his shadow if shadows are on, plays in his place;
  // PlayLastState shows him again at its frame 2.
  steps::Show(scene, kHeroClip, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kHeroShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kHeroClip, {.repeat = 1, .fps = 7});
  scene.RemoveItem(0xA00E5, 0);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetTalkPoint(147, 130);
}

// The due flags below only mark work: WalkMapScript plays each scene on a later event.
void LastStateFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kLastStateDue); }

void HeroStopsAskingTheWay(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SwitchTexts(scene, kTextsAskingTheWay, false);
  scene.HeroSay(22025);
}

void ChangeAFollows(CRoom200001& room, uint32_t, int) {
  steps::InputOff(steps::SceneOf(room));
  SetFlag(room, kChangeADue);
}

void ChangeBFollows(CRoom200001& room, uint32_t, int) {
  SetFlag(room, kChangeBDue);
  if (CSprite* group = steps::FindSprite(steps::SceneOf(room), kCharacter)) {
    // The talk point for change B is set here at line end, not in PlayChangeB.
    group->SetTalkPoint(176, 112);
  }
}

void ChangeCFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeCDue); }

void ChangeDFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeDDue); }

void HeroWalksToTheHatch(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroToObject(room, kHatch);
}

void HeroWalksToTheWayOut(CRoom200001& room, uint32_t, int) {
  // Walks to the exit's own point (41, 133) before setting kDepartureDue, which HandleExits turns
  // into the departure.
  steps::WalkHeroTo(room, 41, 133);
  SetFlag(room, kDepartureDue);
}

void FirstOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidFirstOfThree); }

void SecondOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidSecondOfThree); }

void ThirdOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidThirdOfThree); }

void HeroStepsUp(CRoom200001& room, uint32_t, int) {
  // The upper map is chosen before the walk to (190, 227), so the walk uses it; kOnUpper is left
  // for WalkMapScript to set.
  steps::ChooseWalkMap(steps::SceneOf(room), kUpperWalkMap);
  steps::WalkHeroTo(room, 190, 227);
}

void HeroTurnsAway(CRoom200001& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 180); }

void HeroStepsBackToTheStrip(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroTo(room, 230, 210);
  // Clearing kOnUpper lets WalkMapScript switch to the upper map again on the next visit.
  room.GetGameState()->SetVar(kOnUpper, 0);
  steps::ChooseWalkMap(steps::SceneOf(room), kStripWalkMap);
}

// The hero goes on with the line that follows.
void HeroSaysTheNextLine(CRoom200001& room, uint32_t textId, int) {
  steps::SceneOf(room).HeroSay(textId + 1);
}

constexpr Hook kLinesDone[] = {
    {22124, ItemsSoundPlays, 2},  {22132, HeroPlaysHisOwnAnimation},
    {22134, LastStateFollows, 1}, {{22021, 22022, 22023}, HeroStopsAskingTheWay},
    {22071, ChangeAFollows, 1},   {22074, ChangeBFollows, 1},
    {22078, ChangeCFollows, 1},   {22080, ChangeDFollows, 1},
    {22126, HeroWalksToTheHatch}, {22130, HeroWalksToTheWayOut},
    {22059, FirstOfThreeSaid},    {22061, SecondOfThreeSaid},
    {22063, ThirdOfThreeSaid},    {22093, HeroStepsUp},
    {22095, HeroTurnsAway},       {22096, HeroStepsBackToTheStrip},
    {22064, HeroSaysTheNextLine}, {22065, HeroSaysTheNextLine},
};

}  // namespace
}  // namespace room200001

int CRoom200001::OnLineAction(int lineIndex, uint32_t textId, int) {
  // The hook runner's result is the handler's result.
  return steps::RunLineHooks(*this, room200001::kLineActions, lineIndex, textId);
}

int CRoom200001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room200001::kLinesDone, lineIndex, textId);
}
