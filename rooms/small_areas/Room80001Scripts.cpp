// Room 0x80001's scripts: the three exits (two only while the passage is
// open) and the news they let settle, the switch that opens and closes the
// passage, the sound of the glow, and the character's sequence around line
// 17122 that leaves the switch usable.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80001.h"
#include "rooms/small_areas/Room80001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80001 {
namespace {

const CExit kExits[] = {
    {.rect = {35, 175, 87, 240},
     .walkPoint = {77, 238},
     .target = 0x80002,
     .cursor = 6,
     .conditionVar = kPassageOpen,
     .skipWhenInside = true},
    {.rect = {0, 80, 22, 137},
     .walkPoint = {14, 129},
     .target = 0x10001,
     .cursor = 9,
     .conditionVar = kPassageOpen,
     .skipWhenInside = true,
     .setOnLeave = {{kWestSide, 1}, {kEastSide, 0}}},
    {.rect = {310, 135, 320, 225},
     .walkPoint = {319, 215},
     .target = 0x10001,
     .cursor = 5,
     .skipWhenInside = true,
     .setOnLeave = {{kEastSide, 1}, {kWestSide, 0}}},
};

// The middle steps of the sequence, each taking over from the one before.
constexpr uint32_t kMiddleSteps[] = {0x21106, 0x21107, 0x21108, 0x21109, 0x2110A, 0x2110B, 0x2110C};

// The character's sequence: a gesture, its steps one after the other, and
// the last one played with the glow.
void CharacterRunsItsSequence(CRoom80001& room, uint32_t, int) {
  CScene& scene = steps::SceneOf(room);
  steps::ObjectGesture(room, ACTOR_DO_GESTURE_4, kCharacter);
  steps::Swap(scene, kFirstStep, kIdle);
  steps::Show(scene, kFirstStep, 1);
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

int CRoom80001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  return OperateSwitch(event);
}

int CRoom80001::HandleExits(const CRoomEvent& event) {
  using namespace room80001;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  steps::SettleNews(steps::SceneOf(*this), VarNewsPending, kNewsFlag);
  return 1;
}

int CRoom80001::OperateSwitch(const CRoomEvent& event) {
  using namespace room80001;
  CGameState* state = GetGameState();
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kSwitch ||
      state->GetVar(kSequenceDone) != 1) {
    return 1;
  }
  CScene& scene = steps::SceneOf(*this);
  CAnimSprite* lever = steps::FindClip(scene, kSwitch);
  const bool open = state->GetVar(kPassageOpen) == 1;
  if (lever != nullptr) {
    lever->SetRepeatCount(1);
    lever->SetDirection(open ? 1 : 0);
  }
  state->SetVar(kPassageOpen, open ? 0 : 1);
  ChoosePassageWalkMap(scene, !open);
  // Once open, the passage stays open.
  if (!open) scene.RemoveInteractive(kSwitch, 0);
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kSwitch);
  steps::PlayClip(scene, kSwitch);
  return 1;
}

int CRoom80001::OnEventSync(int32_t type, int32_t, int32_t, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80001;
  CScene& scene = steps::SceneOf(*this);
  // The glow's sound starts again each time it has ended.
  if (steps::IsVisible(scene, kGlow)) steps::PlaySound(scene, kGlowSound);
  ShowExitCursors(scene, kExits, CRoomEvent{type, 0, 0, x, y, wx, wy});
  if (GetGameState()->GetVar(kSequenceDone) == 1 && !steps::IsLocked(scene, kCharacter) &&
      steps::IsVisible(scene, kLastStep)) {
    steps::Show(scene, kLastStep, 0);
  }
  return 1;
}

int CRoom80001::OnLineAction(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80001::kLineActions, lineIndex, textId);
  return 1;
}

int CRoom80001::OnLineDone(int lineIndex, uint32_t textId, int) {
  steps::RunLineHooks(*this, room80001::kLinesDone, lineIndex, textId);
  return 1;
}
