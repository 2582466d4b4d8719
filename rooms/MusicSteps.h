#pragma once
// Music that starts at its loop section instead of its beginning: a room
// that picks up a track after a cutscene skips the track's opening.
#include <cstdint>

class CScene;

namespace steps {

// As StartMusic, but the track starts at loopStart.
void StartMusicAtLoop(CScene& scene, uint32_t trackId, int loopStart, int loopEnd, int fade);

// The music paused (a scene's silence) or taken up again where it stood;
// sound effects and speech go on.
void PauseMusic(CScene& scene, bool pause);

}  // namespace steps
