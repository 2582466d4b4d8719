#pragma once
// Sound effects a script starts with a loop count of its own (0: without
// end) and stops again. A missing sound is left alone.
#include <cstdint>

class CScene;

namespace steps {

void PlaySoundLooped(CScene& scene, uint32_t soundId, int loopCount);
void StopSound(CScene& scene, uint32_t soundId);

}  // namespace steps
