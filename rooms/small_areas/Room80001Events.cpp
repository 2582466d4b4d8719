// Room 0x80001's events: the three exits (two only while the passage is
// open) and the news they let settle, the switch that opens and closes the
// passage, the sound of the glow, and the clip the character's sequence
// leaves standing.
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

}  // namespace
}  // namespace room80001

int CRoom80001::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  const CRoomEvent event{type, a, b, x, y, wx, wy};
  if (HandleExits(event) == 0) return 0;
  OperateSwitch(event);
  return 1;
}

int CRoom80001::HandleExits(const CRoomEvent& event) {
  using namespace room80001;
  if (::HandleExits(*this, kExits, event) == 0) return 0;
  steps::SettleNews(steps::SceneOf(*this), VarNewsPending, kNewsFlag);
  return 1;
}

void CRoom80001::OperateSwitch(const CRoomEvent& event) {
  using namespace room80001;
  CGameState* state = GetGameState();
  if (event.type != EVT_USE || static_cast<uint32_t>(event.a) != kSwitch ||
      state->GetVar(kSequenceDone) != 1) {
    return;
  }
  CScene& scene = steps::SceneOf(*this);
  const bool open = state->GetVar(kPassageOpen) == 1;
  steps::SetPlayback(scene, kSwitch,
                     {.repeat = 1, .direction = open ? steps::kBackward : steps::kForward});
  state->SetVar(kPassageOpen, open ? 0 : 1);
  ChoosePassageWalkMap(scene, !open);
  // Once open, the passage stays open.
  if (!open) scene.RemoveInteractive(kSwitch, 0);
  steps::ObjectGesture(*this, ACTOR_DO_GESTURE_4, kSwitch);
  steps::PlayClip(scene, kSwitch);
}

int CRoom80001::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80001;
  CScene& scene = steps::SceneOf(*this);
  // The glow's sound starts again each time it has ended.
  if (steps::IsVisible(scene, kGlow)) steps::PlaySound(scene, kGlowSound);
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  if (GetGameState()->GetVar(kSequenceDone) == 1 && !steps::IsLocked(scene, kCharacter) &&
      steps::IsVisible(scene, kLastStep)) {
    steps::Show(scene, kLastStep, 0);
  }
  return 1;
}
