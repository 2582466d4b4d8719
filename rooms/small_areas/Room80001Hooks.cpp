// Room 0x80001's line hooks: the character's sequence around line 17122,
// which leaves the switch usable.
#include "rooms/Script.h"
#include "rooms/small_areas/Room80001.h"
#include "rooms/small_areas/Room80001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80001 {
namespace {

// The middle steps of the sequence, each taking over from the one before.
constexpr uint32_t kMiddleSteps[] = {0x21106, 0x21107, 0x21108, 0x21109, 0x2110A, 0x2110B, 0x2110C};

// The character's sequence: a gesture, its steps one after the other, and
// the last one played with the glow.
void CharacterRunsItsSequence(CRoom80001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter);
  steps::Swap(scene, kFirstStep, kIdle);
  steps::PlayClipAndWait(room, kFirstStep, {.repeat = 1});
  uint32_t previous = kFirstStep;
  for (uint32_t step : kMiddleSteps) {
    steps::ClipStepAndWait(room, {.from = previous, .to = step, .play = {.repeat = 1, .fps = 3}});
    previous = step;
  }
  steps::ShowAll(scene, {kLastStep, kGlow}, 1);
  steps::Show(scene, previous, 0);
  steps::PlayClip(scene, kLastStep, {.repeat = 5, .fps = 3});
  steps::PlayClip(scene, kGlow, {.repeat = 5, .fps = 4});
  steps::WaitForClip(room, kLastStep);
  steps::Show(scene, kGlow, 0);
}

// The character closes and is gone; its item taken, the switch usable.
void CharacterLeavesTheSwitchUsable(CRoom80001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kClosingStep, 1, steps::kForced);
  steps::ShowAll(scene, {kIdle, kLastStep}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kClosingStep, {.repeat = 1, .fps = 10});
  steps::Show(scene, kCharacter, 0, steps::kForced);
  room.GetGameState()->SetVar(kSequenceDone, 1);
  scene.RemoveItem(kTakenItem, 0);
  steps::SwitchTexts(scene, kSequenceTexts, false);
  steps::AnnounceNews(scene, VarNewsPending);
}

constexpr steps::LineHook<CRoom80001> kLineActions[] = {{kSequenceLine, CharacterRunsItsSequence}};
constexpr steps::LineHook<CRoom80001> kLinesDone[] = {
    {kSequenceLine, CharacterLeavesTheSwitchUsable}};

}  // namespace
}  // namespace room80001

int CRoom80001::OnLineAction(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80001::kLineActions, lineIndex, textId);
}

int CRoom80001::OnLineDone(int lineIndex, uint32_t textId, int) {
  return steps::RunLineHooks(*this, room80001::kLinesDone, lineIndex, textId);
}
