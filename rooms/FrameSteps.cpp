/*
 * Clamps frame numbers a room asks for to the frames a clip really has, with ClampedFrames the one
 * place that reads the clip's frame table. The scene overloads look the clip up and pass the
 * clamped numbers to the sprite overload, SetRange or SetFrame.
 */
#include "rooms/FrameSteps.h"

#include <algorithm>

#include "graphics/FrameTable.h"
#include "objects/AnimSprite.h"
#include "rooms/RoomSteps.h"

namespace steps {

std::vector<int> ClampedFrames(const CAnimSprite& clip, std::span<const int> frames) {
  // No frame table counts as no frames; with 5 frames, {0, 3, 9} becomes {1, 3, 5}.
  const int count =
      clip.m_pFrameTable != nullptr ? static_cast<int>(clip.m_pFrameTable->GetFrameCount()) : 0;
  if (count < 1) return {};
  std::vector<int> clamped;
  clamped.reserve(frames.size());
  for (int frame : frames) clamped.push_back(std::clamp(frame, 1, count));
  return clamped;
}

void SetFrameList(CAnimSprite& clip, std::span<const int> frames, ListMode mode) {
  std::vector<int> clamped = ClampedFrames(clip, frames);
  if (clamped.empty()) return;
  clip.SetFrameList(std::move(clamped));
  if (mode == kListMode) clip.SetMode(ANIM_LIST);
}

void SetFrameList(CScene& scene, uint32_t clipId, std::span<const int> frames, ListMode mode) {
  if (CAnimSprite* clip = FindClip(scene, clipId)) SetFrameList(*clip, frames, mode);
}

void SetFrameList(CScene& scene, uint32_t clipId, std::initializer_list<int> frames,
                  ListMode mode) {
  SetFrameList(scene, clipId, std::span<const int>(frames.begin(), frames.size()), mode);
}

void SetFrameRange(CScene& scene, uint32_t clipId, int first, int last) {
  CAnimSprite* clip = FindClip(scene, clipId);
  if (clip == nullptr) return;
  // A first above last keeps that order; with 4 frames, 2..10 becomes 2..4.
  const int ends[] = {first, last};
  const std::vector<int> clamped = ClampedFrames(*clip, ends);
  if (clamped.empty()) return;
  clip->SetRange(clamped[0], clamped[1]);
  clip->SetMode(ANIM_RANGE);
}

void SetClipFrame(CScene& scene, uint32_t clipId, int frame) {
  CAnimSprite* clip = FindClip(scene, clipId);
  if (clip == nullptr) return;
  const int wanted[] = {frame};
  // With 6 frames, a request for frame 8 shows frame 6.
  const std::vector<int> clamped = ClampedFrames(*clip, wanted);
  if (!clamped.empty()) clip->SetFrame(clamped[0]);
}

void ToFirstFrame(CScene& scene, uint32_t clipId) {
  if (CAnimSprite* clip = FindClip(scene, clipId)) clip->SetFrame(clip->FirstFrame());
}

void ToLastFrame(CScene& scene, uint32_t clipId) {
  if (CAnimSprite* clip = FindClip(scene, clipId)) clip->SetFrame(clip->LastFrame());
}

}  // namespace steps
