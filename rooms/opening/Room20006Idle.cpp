// Room 0x20006's idle loop of the host, which alternates between its two
// idle clips in the normal room, and the ambient sounds on their timer.
#include "rooms/Script.h"
#include "rooms/opening/Room20006.h"
#include "world/Scene.h"

namespace room20006 {
namespace {

// The host's idle chain: three passes of its idle clip, one of the break.
const steps::ClipStep kIdleChain[] = {
    {.from = kHostIdle, .to = kHostIdleBreak, .play = steps::HoldFirst(10, 1)},
    {.from = kHostIdleBreak, .to = kHostIdle, .play = steps::HoldFirst(10, 3, 10)},
};

}  // namespace

void CRoom20006::AnimateIdle() { steps::RunClipChain(steps::SceneOf(*this), kIdleChain); }

void CRoom20006::PlayAmbientSound() {
  CScene& scene = steps::SceneOf(*this);
  if (!steps::TimerExpired(scene, kAmbientTimer)) return;
  steps::PlaySound(scene, steps::RandomRound(1) == 0 ? kAmbientSoundA : kAmbientSoundB);
  steps::StartTimer(scene, kAmbientTimer, kAmbientWaitMs, kAmbientWaitSpreadMs);
}

}  // namespace room20006
