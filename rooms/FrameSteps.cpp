#include "rooms/FrameSteps.h"

#include <algorithm>

#include "graphics/FrameTable.h"
#include "objects/AnimSprite.h"
#include "rooms/RoomSteps.h"

namespace steps {

void SetClipFrame(CScene& scene, uint32_t clipId, int frame) {
  CAnimSprite* clip = FindClip(scene, clipId);
  if (clip == nullptr || clip->m_pFrameTable == nullptr) return;
  const int count = static_cast<int>(clip->m_pFrameTable->GetFrameCount());
  if (count < 1) return;
  clip->SetFrame(std::clamp(frame, 1, count));
}

}  // namespace steps
