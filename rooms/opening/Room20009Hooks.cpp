// Room 0x20009's line hooks: the hero's moves, the idle character's
// animations while it speaks, items, story flags and follow-up lines.
#include "rooms/Script.h"
#include "rooms/opening/Room20009.h"
#include "rooms/opening/Room20009Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20009 {
namespace {

void HeroTurnsToSpeak(CRoom20009& room, uint32_t, int) { steps::HeroAct(room, ACTOR_DO_TURN, 225); }

void HeroStepsUpAndTurns(CRoom20009& room, uint32_t, int) {
  steps::WalkHeroTo(room, 186, 108);
  steps::HeroAct(room, ACTOR_DO_TURN, 135);
}

void HeroTradesItems(CRoom20009& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 120, 205);
  scene.AddItem(kItemFromTrade);
  scene.RemoveItem(kItemGivenInTrade, 0);
}

void HeroTurnsBetweenPauses(CRoom20009& room, uint32_t, int) {
  // The turn is not waited for: it runs during the second pause.
  room.ScriptSleep(1000);
  steps::FaceHero(steps::SceneOf(room), 315);
  room.ScriptSleep(1000);
}

void IdleCharacterHandsOverItem(CRoom20009& room, uint32_t, int) {
  // The hero reaches for it at frame 3; the item follows the clip's end.
  CScene& scene = steps::SceneOf(room);
  // Forced swaps take the character from its rest clip to the hand-over clip, played once at 5
  // fps, and back again once that clip is done.
  steps::Swap(scene, kHandOverClip, kIdleRest, steps::kForced);
  steps::PlayClip(scene, kHandOverClip, {.repeat = 1, .fps = 5});
  steps::WaitForFrame(room, kHandOverClip, 3, 1);
  steps::HeroAct(room, ACTOR_DO_TURN, 180);
  steps::HeroGesture(room, ACTOR_DO_GESTURE_4, 200, 0);
  steps::WaitForClip(room, kHandOverClip);
  steps::Swap(scene, kIdleRest, kHandOverClip, steps::kForced);
  scene.AddItem(kItemFromLine);
}

void IdleCharacterGestures(CRoom20009& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Swap(scene, kGestureClip, kIdleRest, steps::kForced);
  steps::PlayClipAndWait(room, kGestureClip, {.repeat = 1});
  steps::Swap(scene, kIdleRest, kGestureClip, steps::kForced);
}

void LastConditionMet(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  state.SetVar(kLine14088Asked, 1);
  state.SetVar(kCondition4, 1);
}

void TellingHeardHere(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  state.SetVar(kHeardHere, 1);
  if (state.GetVar(kHeardInTheHub) == 1) steps::SceneOf(room).SetTextEnabled(kLaterLine, true);
}

void HeroAnswers(CRoom20009& room, uint32_t, int) { steps::SceneOf(room).HeroSay(14059); }

void ArmTheSequence(CRoom20009& room, uint32_t, int) {
  CGameState& state = *room.GetGameState();
  // Arms the sequence only when all four conditions are set; the sequence itself plays later from
  // ScriptedSequence, which also needs kCondition3 to still be 1.
  if (steps::AllSet(steps::SceneOf(room), kSequenceConditions) &&
      state.GetVar(kSequenceArmed) == 0) {
    state.SetVar(kSequenceArmed, 1);
  }
}

constexpr steps::LineHook<CRoom20009> kLineActions[] = {
    {14235, HeroTurnsToSpeak},
    {14236, HeroStepsUpAndTurns},
    {14256, HeroTradesItems},
    {14045, HeroTurnsBetweenPauses},
};

constexpr steps::LineHook<CRoom20009> kLinesDone[] = {
    {14231, IdleCharacterHandsOverItem},
    {14131, IdleCharacterGestures},
    {14092, LastConditionMet},
    {14158, TellingHeardHere},
    {{14163, 14165}, steps::Pause<1500>},
    {14034, HeroAnswers},
    {14123, ArmTheSequence},
};

}  // namespace

// Returns RunLineHooks' result unchanged; the line kind is ignored.
int CRoom20009::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLineActions, lineIndex, textId);
}

int CRoom20009::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, kLinesDone, lineIndex, textId);
}

}  // namespace room20009
