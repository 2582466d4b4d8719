#pragma once
// The frame numbers a room's tables give a clip (a frame list, a range)
// name frames of the entry the room meant; a clip made from an entry with
// fewer frames must still never be sent past its frames. Each number is
// clamped to the clip's frames; a clip without frames ignores them.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class CAnimSprite;
class CScene;

namespace steps {

// The frames clamped to 1..the clip's frame count (empty when it has none).
std::vector<int> ClampedFrames(const CAnimSprite& clip, std::span<const int> frames);
// Whether a frame list also puts the clip in list mode, or leaves its mode
// for a later step to choose.
enum ListMode { kListMode, kKeepMode };
// The clip gets the list (clamped), in list mode unless asked to keep its
// mode; a missing clip or one without frames is left alone.
void SetFrameList(CScene& scene, uint32_t clipId, std::span<const int> frames,
                  ListMode mode = kListMode);
void SetFrameList(CScene& scene, uint32_t clipId, std::initializer_list<int> frames,
                  ListMode mode = kListMode);
void SetFrameList(CAnimSprite& clip, std::span<const int> frames, ListMode mode = kListMode);
// The clip plays first..last (clamped) in range mode.
void SetFrameRange(CScene& scene, uint32_t clipId, int first, int last);
// The clip shows `frame` (clamped), so that a picture with fewer frames
// than the script expects shows its last one instead of nothing.
void SetClipFrame(CScene& scene, uint32_t clipId, int frame);
// The clip shows the first or the last frame it plays (by its mode and
// direction), without playing: a door or a state shown as it was left.
void ToFirstFrame(CScene& scene, uint32_t clipId);
void ToLastFrame(CScene& scene, uint32_t clipId);

}  // namespace steps
