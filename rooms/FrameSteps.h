#pragma once
// A clip put on a frame a script names: the frame is kept within the frames
// the clip's picture has, so that a picture with fewer frames than the
// script expects shows its last one instead of nothing.
#include <cstdint>

class CScene;

namespace steps {

// The clip shows `frame`, brought into 1 to the clip's frame count; a clip
// without frames, or missing, is left as it is.
void SetClipFrame(CScene& scene, uint32_t clipId, int frame);

}  // namespace steps
