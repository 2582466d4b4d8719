/*
 * Plays a scene sound, then waits through the room's WaitUntil until the sound object is gone from
 * the scene or reports it has finished; the check captures the scene by reference.
 */
#include "rooms/SoundWait.h"

#include "rooms/RoomSteps.h"
#include "sound/SoundObject.h"
#include "world/Room.h"
#include "world/Scene.h"

namespace steps {

void PlaySoundAndWait(CRoom& room, uint32_t soundId) {
  CScene& scene = SceneOf(room);
  PlaySound(scene, soundId);
  room.WaitUntil(
      [&scene, soundId] {
        auto* sound = dynamic_cast<CSoundObject*>(scene.FindObject(soundId));
        return sound == nullptr || sound->IsFinished() != 0;
      },
      0);
}

}  // namespace steps
