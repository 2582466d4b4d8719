// Room 0x80003's events: the hero given back after the second character's
// scene, the exit to room 0x80002, and what OnEventSync keeps in step every
// frame.
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/small_areas/Room80003.h"
#include "rooms/small_areas/Room80003Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room80003 {
namespace {

// The room's only exit, back to room 0x80002, with no condition variable.
const CExit kExits[] = {
    {.rect = {0, 94, 35, 147}, .walkPoint = {27, 198}, .target = 0x80002, .cursor = 9}};

}  // namespace
}  // namespace room80003

int CRoom80003::OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                        int32_t wy) {
  // RestoreHero runs on every event before the exits, so a pending return of the hero is handled
  // even on an event that leaves the room.
  RestoreHero();
  return HandleExits(CRoomEvent{type, a, b, x, y, wx, wy});
}

void CRoom80003::RestoreHero() {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  // Continues only when TakePending succeeds for kGiveHeroBack and kSecond.
  if (!steps::TakePending(scene, kGiveHeroBack, kSecond)) return;
  // The double plays backward, undoing its forward play in SecondCharacterTakesTheHerosPlace,
  // before the hero reappears.
  steps::PlayClipAndWait(*this, kDouble, {.direction = steps::kBackward});
  steps::ShowHero(scene, 1);
  steps::Show(scene, kDouble, 0, steps::kForced);
  steps::Show(scene, kShadow, 0);
  steps::EnableAndSay(scene, 19272);
}

int CRoom80003::HandleExits(const CRoomEvent& event) {
  using namespace room80003;
  return ::HandleExits(*this, kExits, event);
}

int CRoom80003::OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                            int32_t wy) {
  using namespace room80003;
  CScene& scene = steps::SceneOf(*this);
  // Runs only while kFirstIdle still shows and the main character is not locked. ShowSecondIdle
  // hides kFirstIdle, so this fires once per visit.
  if (GetGameState()->GetVar(kTurnedToSecondIdle) == 1 && steps::IsVisible(scene, kFirstIdle) &&
      !steps::IsLocked(scene, kMain)) {
    ShowSecondIdle(scene);
    steps::SwitchTexts(scene, kIdleChangeTexts, false);
  }
  ShowExitCursors(scene, kExits, CRoomEvent{type, a, b, x, y, wx, wy});
  // The effect plays once, rests 800 ms hidden, and plays again.
  if (steps::ClipDone(scene, kEffect)) {
    steps::Show(scene, kEffect, 0);
    steps::ToFirstFrame(scene, kEffect);
    if (auto* timer = steps::FindTimer(scene, kTimer)) timer->Start(800);
  }
  // Frame 18 is where MainCharacterReachesOver sends kReversedClip behind. Here the same change
  // follows the long clip whenever that frame shows.
  if (steps::IsVisible(scene, kLongClip) && steps::ShowsFrame(scene, kLongClip, 18)) {
    steps::SetLayer(scene, kReversedClip, kBehindLayer);
  }
  // Fires 800 ms after the effect finished. The effect is shown again and replays from the first
  // frame set above.
  if (steps::TimerExpired(scene, kTimer)) {
    steps::Show(scene, kEffect, 1);
    steps::PlayClip(scene, kEffect);
  }
  return 1;
}
