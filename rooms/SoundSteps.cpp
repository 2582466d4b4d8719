/*
 * Looks a sound object up in the scene by identifier, then gives it a loop count and command 0, or
 * command 1 alone; a sound that is not found is skipped.
 */
#include "rooms/SoundSteps.h"

#include "rooms/RoomSteps.h"
#include "sound/SoundObject.h"
#include "world/Scene.h"

namespace steps {

void PlaySoundLooped(CScene& scene, uint32_t soundId, int loopCount) {
  if (CSoundObject* sound = FindSound(scene, soundId)) {
    sound->SetLoopCount(loopCount);
    sound->SetCommand(0);
  }
}

void StopSound(CScene& scene, uint32_t soundId) {
  if (CSoundObject* sound = FindSound(scene, soundId)) sound->SetCommand(1);
}

}  // namespace steps
