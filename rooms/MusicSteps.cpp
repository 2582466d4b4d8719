#include "rooms/MusicSteps.h"

#include "rooms/RoomSteps.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "world/Scene.h"

namespace steps {

void StartMusicAtLoop(CScene& scene, uint32_t trackId, int loopStart, int loopEnd, int fade) {
  StartMusic(scene, trackId, loopStart, loopEnd, fade);
  // The play command is carried out by the track's next update, which
  // reads the setting then.
  if (auto* track = dynamic_cast<CSoundObject*>(scene.FindObject(trackId))) {
    track->SetKeepPosition(false);
  }
}

void PauseMusic(CScene& scene, bool pause) {
  if (CSoundSystem* sound = scene.GetSoundSystem()) sound->Pause(0, pause, SNDCAT_MUSIC);
}

}  // namespace steps
