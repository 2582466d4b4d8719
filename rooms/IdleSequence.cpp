#include "rooms/IdleSequence.h"

#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/RoomSteps.h"
#include "world/Scene.h"

namespace {

CTimer* TimerOf(CScene& scene, const CIdleSequence& idle) {
  return dynamic_cast<CTimer*>(scene.FindObject(idle.timerId));
}

void ShowAndPlay(CScene& scene, uint32_t clipId) {
  if (CAnimSprite* clip = steps::FindClip(scene, clipId)) {
    clip->Show(1, 0);
    clip->Play(PLAY_PLAYING);
  }
}

void Hide(CScene& scene, uint32_t clipId) {
  if (CSprite* clip = steps::FindSprite(scene, clipId)) clip->Show(0, 0);
}

}  // namespace

void StartIdleTimer(CScene& scene, const CIdleSequence& idle) {
  if (CTimer* timer = TimerOf(scene, idle)) timer->StartRandom(idle.baseMs, idle.spreadMs);
}

bool StartIdle(CScene& scene, const CIdleSequence& idle) {
  CTimer* timer = TimerOf(scene, idle);
  CSprite* group = steps::FindSprite(scene, idle.groupId);
  if (timer == nullptr || group == nullptr || idle.clips.empty() || group->IsLocked() != 0) {
    return false;
  }
  if (timer->IsExpired(1) == 0) return false;
  Hide(scene, idle.restClip);
  ShowAndPlay(scene, idle.clips.front());
  return true;
}

void AdvanceIdle(CScene& scene, const CIdleSequence& idle) {
  for (size_t i = 0; i < idle.clips.size(); ++i) {
    CAnimSprite* clip = steps::FindClip(scene, idle.clips[i]);
    if (clip == nullptr || clip->m_bVisible.load() == 0 || clip->m_bFinished.load() == 0) {
      continue;
    }
    clip->Show(0, 0);
    if (i + 1 < idle.clips.size()) {
      ShowAndPlay(scene, idle.clips[i + 1]);
    } else {
      if (CSprite* rest = steps::FindSprite(scene, idle.restClip)) rest->Show(1, 0);
      StartIdleTimer(scene, idle);
    }
    return;
  }
}
