#pragma once
// A script that plays a sound effect and waits until it has finished.
#include <cstdint>

class CRoom;

namespace steps {

// Plays the sound once more and waits until it finished (a missing sound
// ends the wait at once).
void PlaySoundAndWait(CRoom& room, uint32_t soundId);

}  // namespace steps
