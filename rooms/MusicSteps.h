#pragma once
// Music that starts at its loop section instead of its beginning: a room
// that picks up a track after a cutscene skips the track's opening.
#include <cstdint>

class CScene;

namespace steps {

// As StartMusic, but the track starts at loopStart.
void StartMusicAtLoop(CScene& scene, uint32_t trackId, int loopStart, int loopEnd, int fade);

}  // namespace steps
