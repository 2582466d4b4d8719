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

void SetFlag(CRoom200001& room, uint32_t flag) { room.GetGameState()->SetVar(flag, 1); }

// The lines that follow the character's reaction wait until it has played
// out.
void WaitForTheReaction(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  if (room.GetGameState()->GetVar(kReacted) == 0 && steps::IsVisible(scene, kReaction)) {
    steps::WaitForClip(room, kReaction);
  }
}

void HeroOpensTheHatch(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kHatch);
  room.GetGameState()->SetVar(kOpened, 1);
  steps::PlayClip(scene, kHatch, {.repeat = 1, .direction = 0});
  steps::PlaySound(scene, kHatchSound);
  steps::WaitForClip(room, kHatch);
  scene.RemoveInteractive(kHatch, 0);
  UseMapWithBands(scene, kOpenWalkMap);
  HatchOpenWalkPoint(scene);
}

void HeroTakesTheItems(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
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
using steps::kAnyLine;
constexpr uint32_t kAfterReaction[] = {22002, 22006, 22121, 22132};
constexpr uint32_t kTextsAskingTheWay[] = {22021, 22022, 22023, 22024};

constexpr Hook kLineActions[] = {
    {0, 0, kAnyLine, WaitForTheReaction, kAfterReaction},
    {22122, 22122, kAnyLine, HeroOpensTheHatch},
    {22124, 22124, 0, HeroTakesTheItems},
    {22121, 22121, kAnyLine, HeroTurnsToTheCharacter},
};

void HatchSounds(CRoom200001& room, uint32_t, int) {
  steps::PlaySound(steps::SceneOf(room), kItemsSound);
}

// The hero's own animation; he stays hidden until the scene of the
// character's last state shows him again.
void HeroPlaysHisOwnAnimation(CRoom200001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kHeroClip, 1);
  if (steps::ShadowsOn()) steps::Show(scene, kHeroShadow, 1);
  steps::ShowHero(scene, 0);
  steps::PlayClipAndWait(room, kHeroClip, 1, 7);
  scene.RemoveItem(0xA00E5, 0);
  if (CSprite* group = steps::FindSprite(scene, kCharacter)) group->SetTalkPoint(147, 130);
}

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
    group->SetTalkPoint(176, 112);
  }
}

void ChangeCFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeCDue); }

void ChangeDFollows(CRoom200001& room, uint32_t, int) { SetFlag(room, kChangeDDue); }

void HeroWalksToTheHatch(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroToObject(room, kHatch);
}

void HeroWalksToTheWayOut(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroTo(room, 41, 133);
  SetFlag(room, kDepartureDue);
}

void FirstOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidFirstOfThree); }

void SecondOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidSecondOfThree); }

void ThirdOfThreeSaid(CRoom200001& room, uint32_t, int) { SetFlag(room, kSaidThirdOfThree); }

void HeroStepsUp(CRoom200001& room, uint32_t, int) {
  steps::ChooseWalkMap(steps::SceneOf(room), kUpperWalkMap);
  steps::WalkHeroTo(room, 190, 227);
}

void HeroTurnsDown(CRoom200001& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 180); }

void HeroStepsBackToTheStrip(CRoom200001& room, uint32_t, int) {
  steps::WalkHeroTo(room, 230, 210);
  room.GetGameState()->SetVar(kOnUpper, 0);
  steps::ChooseWalkMap(steps::SceneOf(room), kStripWalkMap);
}

// The hero goes on with the line that follows.
void HeroSaysTheNextLine(CRoom200001& room, uint32_t textId, int) {
  steps::SceneOf(room).HeroSay(textId + 1);
}

constexpr Hook kLinesDone[] = {
    {22124, 22124, 2, HatchSounds},
    {22132, 22132, kAnyLine, HeroPlaysHisOwnAnimation},
    {22134, 22134, 1, LastStateFollows},
    {22021, 22023, kAnyLine, HeroStopsAskingTheWay},
    {22071, 22071, 1, ChangeAFollows},
    {22074, 22074, 1, ChangeBFollows},
    {22078, 22078, 1, ChangeCFollows},
    {22080, 22080, 1, ChangeDFollows},
    {22126, 22126, kAnyLine, HeroWalksToTheHatch},
    {22130, 22130, kAnyLine, HeroWalksToTheWayOut},
    {22059, 22059, kAnyLine, FirstOfThreeSaid},
    {22061, 22061, kAnyLine, SecondOfThreeSaid},
    {22063, 22063, kAnyLine, ThirdOfThreeSaid},
    {22093, 22093, kAnyLine, HeroStepsUp},
    {22095, 22095, kAnyLine, HeroTurnsDown},
    {22096, 22096, kAnyLine, HeroStepsBackToTheStrip},
    {22064, 22064, kAnyLine, HeroSaysTheNextLine},
    {22065, 22065, kAnyLine, HeroSaysTheNextLine},
};

}  // namespace
}  // namespace room200001

int CRoom200001::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room200001::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom200001::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room200001::kLinesDone, lineIndex, textId);
  return 1;
}
