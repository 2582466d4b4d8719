// Room 0x800006's line hooks: the third character's clip running forward
// before its lines and backward after them, the requests for the hub's
// conversations, the pictures and items of lines 33074, 33103 and 33160,
// the two scenes of lines 33103 and 33100 with the hero's line after
// whichever of lines 33099 and 33100 came second, the interlude cutscene
// and the area's shared hook of line 29243.
#include "objects/Sprite.h"
#include "rooms/Script.h"
#include "rooms/last_chapter/Area80.h"
#include "rooms/last_chapter/Room800006.h"
#include "rooms/last_chapter/Room800006Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800006 {
namespace {

using Hook = steps::LineHook<CRoom800006>;

void TheSpeakerTurnsForward(CRoom800006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, kTurning, {.repeat = 1, .direction = steps::kForward});
  steps::Swap(scene, kTurning, kResting, steps::kForced);
  steps::PlayClipAndWait(room, kTurning);
}

void TheSpeakerTurnsBack(CRoom800006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::SetPlayback(scene, kTurning, {.repeat = 1, .direction = steps::kBackward});
  steps::Swap(scene, kTurning, kSpeakerListen, steps::kForced);
  steps::PlayClipAndWait(room, kTurning);
  steps::Swap(scene, kResting, kTurning, steps::kForced);
}

// The hero's line after lines 33099 and 33100: 33125 once both came.
void HeroAnswers(CRoom800006& room, uint32_t bothHeardVar) {
  const bool both = room.GetGameState()->GetVar(bothHeardVar) == 1;
  steps::SceneOf(room).HeroSay(both ? 33125 : 33121);
}

// Before line 33103: the hero's double hangs picture 0x10941, which takes
// item 0xA03C1 in exchange for 0xA03C3.
void TheDoubleHangsThePicture(CRoom800006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  if (CSprite* shadow = steps::FindSprite(scene, kShadow)) {
    shadow->SetPosition(kShadowAt33103.x, kShadowAt33103.y);
  }
  steps::PlayHeroDouble(room, {kDouble33103, kShadow, 1, 7});
  steps::Show(scene, kFrame, 1);
  room.GetGameState()->SetVar(kFrameBroughtOut, 1);
  scene.RemoveItem(kPictureItem, 0);
  scene.AddItem(kExchangedItem);
}

// After line 33100: the hero's double plays its clip forward, then back.
void TheDoublePlaysForthAndBack(CRoom800006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.SetTextEnabled(33100, false);
  scene.ShowInventory(0);
  if (CSprite* shadow = steps::FindSprite(scene, kShadow)) {
    shadow->SetPosition(kShadowAt33100.x, kShadowAt33100.y);
  }
  steps::PlayHeroDouble(room, {kDouble33100, kShadow, 1, 5});
  steps::PlayHeroDouble(room, {kDouble33100, kShadow, 1, 5, {5, 4, 3, 2, 1}});
  room.GetGameState()->SetVar(kScene33100Played, 1);
  HeroAnswers(room, kLine33099Heard);
}

void HeroTakesTheFrame(CRoom800006& room, uint32_t, int) {
  steps::PickUpItem(room, {kFrame, kFrameItem, kFrameTaken, ACTOR_DO_GESTURE_3});
}

void PlayTheSoundOfTheLine(CRoom800006& room, uint32_t, int) {
  steps::PlaySound(steps::SceneOf(room), kSound33099);
}

void TheSoundedLineIsHeard(CRoom800006& room, uint32_t, int) {
  steps::SceneOf(room).ShowInventory(0);
  room.GetGameState()->SetVar(kLine33099Heard, 1);
  HeroAnswers(room, kScene33100Played);
}

void HeroStepsUpForTheDouble(CRoom800006& room, uint32_t, int) {
  steps::WalkHeroTo(room, 184, 203);
  steps::HeroAct(room, ACTOR_DO_TURN, 45);
  steps::SceneOf(room).ShowInventory(0);
}

void AskForConversationA(CRoom800006& room, uint32_t, int) {
  room.GetGameState()->SetVar(VarHubConversationA, 1);
  steps::SceneOf(room).SetTextEnabled(33134, false);
}

void AskForConversationB(CRoom800006& room, uint32_t, int) {
  room.GetGameState()->SetVar(VarHubConversationB, 1);
}

void HeroHandsOverTwoItems(CRoom800006& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  scene.RemoveItem(kItemA0007, 0);
  scene.RemoveItem(kItemA02AB, 0);
  scene.ShowInventory(0);
  scene.HeroSay(33143);
}

void HeroTurnsLeft(CRoom800006& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 90); }

constexpr Hook kLineActions[] = {
    {33074, HeroTakesTheFrame},
    {33099, PlayTheSoundOfTheLine},
    {33100, HeroStepsUpForTheDouble},
    {33103, TheDoubleHangsThePicture},
    {{33119, 33121, 33125, 33131, 33133, 33137, 33139, 33143}, TheSpeakerTurnsForward},
};
// A line in several rows runs them in this order: for 33128, the clip back
// first, then the request.
constexpr Hook kLinesDone[] = {
    {33099, TheSoundedLineIsHeard},
    {33100, TheDoublePlaysForthAndBack},
    {{33119, 33123, 33128, 33131, 33133, 33137, 33141, 33145}, TheSpeakerTurnsBack},
    {33128, AskForConversationA},
    {33145, AskForConversationB},
    {33160, HeroHandsOverTwoItems, 2},
    {{33121, 33125, 33139, 33143}, HeroTurnsLeft},
    {area80::kLineInterlude, &area80::PlayTheInterlude},
    {area80::kLineSharedHook, &area80::OpenTheAnswers},
};

}  // namespace
}  // namespace room800006

int CRoom800006::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800006::kLineActions, lineIndex, textId);
}

int CRoom800006::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room800006::kLinesDone, lineIndex, textId);
}
