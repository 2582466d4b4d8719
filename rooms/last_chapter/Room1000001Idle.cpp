// The final room's ambient sounds: until line 35090 one of two, picked at
// random, each time the ambient timer runs out, which then starts again.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room1000001 {
namespace {

constexpr uint32_t kAmbientSounds[] = {kAmbientSoundA, kAmbientSoundB};

}  // namespace

void StartAmbientTimer(CScene& scene) {
  steps::StartTimer(scene, kAmbientTimer, kAmbientBaseMs, kAmbientSpreadMs);
}

void PlayAmbientSound(CScene& scene) {
  if (scene.GetGameState()->GetVar(kAmbientSoundsEnded) != 0 ||
      !steps::TimerExpired(scene, kAmbientTimer)) {
    return;
  }
  steps::PlaySound(scene, kAmbientSounds[steps::RandomRound(1)]);
  StartAmbientTimer(scene);
}

}  // namespace room1000001
