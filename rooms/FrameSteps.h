#pragma once
// The frame numbers a room's tables give a clip (a frame list, a range)
// name frames of the entry the room meant; a clip made from an entry with
// fewer frames must still never be sent past its frames. Each number is
// clamped to the clip's frames; a clip without frames ignores them.
#include <cstdint>
#include <span>
#include <vector>

class CAnimSprite;
class CScene;

namespace steps {

// The frames clamped to 1..the clip's frame count (empty when it has none).
std::vector<int> ClampedFrames(const CAnimSprite& clip, std::span<const int> frames);
// The clip plays the list (clamped) in list mode; a missing clip or one
// without frames is left alone.
void SetFrameList(CScene& scene, uint32_t clipId, std::span<const int> frames);
void SetFrameList(CAnimSprite& clip, std::span<const int> frames);
// The clip plays first..last (clamped) in range mode.
void SetFrameRange(CScene& scene, uint32_t clipId, int first, int last);
// The clip shows `frame` (clamped), so that a picture with fewer frames
// than the script expects shows its last one instead of nothing.
void SetClipFrame(CScene& scene, uint32_t clipId, int frame);

}  // namespace steps
