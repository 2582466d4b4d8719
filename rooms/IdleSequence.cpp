/*
 * Runs a character's idle clips off a random timer. StartIdle checks the timer, the lock and the
 * block variable, then calls BeginIdle. BeginIdle raises the running flag, hides the rest clip and
 * plays the first clip. AdvanceIdle then moves on one clip per call; after the last it shows the
 * rest clip, restarts the timer and lowers the flag.
 */
#include "rooms/IdleSequence.h"

#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/RoomSteps.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace {

CTimer* TimerOf(CScene& scene, const CIdleSequence& idle) {
  return dynamic_cast<CTimer*>(scene.FindObject(idle.timerId));
}

void ShowAndPlay(CScene& scene, const CIdleSequence& idle, size_t index) {
  CAnimSprite* clip = steps::FindClip(scene, idle.clips[index]);
  if (clip == nullptr) return;
  if (index < idle.playback.size()) steps::ApplyPlayback(*clip, idle.playback[index]);
  clip->Show(1, 0);
  clip->Play(PLAY_PLAYING);
}

void Hide(CScene& scene, uint32_t clipId) {
  if (CSprite* clip = steps::FindSprite(scene, clipId)) clip->Show(0, 0);
}

// A sequence without a character is never held.
bool Locked(CScene& scene, const CIdleSequence& idle) {
  CSprite* group = steps::FindSprite(scene, idle.groupId);
  return group != nullptr && group->IsLocked() != 0;
}

bool Blocked(CScene& scene, const CIdleSequence& idle) {
  return idle.blockVar != 0 && scene.GetGameState()->GetVar(idle.blockVar) != 0;
}

void SetRunning(CScene& scene, const CIdleSequence& idle, int32_t value) {
  if (idle.runningVar != 0) scene.GetGameState()->SetVar(idle.runningVar, value);
}

}  // namespace

void StartIdleTimer(CScene& scene, const CIdleSequence& idle) {
  if (CTimer* timer = TimerOf(scene, idle)) timer->StartRandom(idle.baseMs, idle.spreadMs);
}

bool StartIdle(CScene& scene, const CIdleSequence& idle) {
  CTimer* timer = TimerOf(scene, idle);
  if (timer == nullptr || idle.clips.empty()) return false;
  if (idle.groupId != 0 && steps::FindSprite(scene, idle.groupId) == nullptr) return false;
  if (idle.timerFirst) {
    // The || checks stop at the first that fails: here the timer is always queried, in the other
    // order only once the character is free and unblocked.
    if (timer->IsExpired(1) == 0 || Locked(scene, idle) || Blocked(scene, idle)) return false;
  } else {
    if (Locked(scene, idle) || Blocked(scene, idle) || timer->IsExpired(1) == 0) return false;
  }
  BeginIdle(scene, idle);
  return true;
}

void BeginIdle(CScene& scene, const CIdleSequence& idle) {
  if (idle.clips.empty()) return;
  SetRunning(scene, idle, 1);
  Hide(scene, idle.restClip);
  ShowAndPlay(scene, idle, 0);
}

void AdvanceIdle(CScene& scene, const CIdleSequence& idle) {
  // The block variable is looked at here only together with holdWhileLocked.
  if (idle.holdWhileLocked && (Locked(scene, idle) || Blocked(scene, idle))) return;
  for (size_t i = 0; i < idle.clips.size(); ++i) {
    CAnimSprite* clip = steps::FindClip(scene, idle.clips[i]);
    // The first visible, finished clip in list order is the current one, and only it is handed
    // over in a call.
    if (clip == nullptr || clip->m_bVisible.load() == 0 || clip->m_bFinished.load() == 0) {
      continue;
    }
    if (i + 1 < idle.clips.size()) {
      ShowAndPlay(scene, idle, i + 1);
      // The next clip shows before this one hides.
      clip->Show(0, 0);
    } else {
      clip->Show(0, 0);
      if (CAnimSprite* rest = steps::FindClip(scene, idle.restClip)) {
        rest->Show(1, 0);
        if (idle.replayRest) rest->Play(PLAY_PLAYING);
      } else if (CSprite* restSprite = steps::FindSprite(scene, idle.restClip)) {
        restSprite->Show(1, 0);
      }
      StartIdleTimer(scene, idle);
      SetRunning(scene, idle, 0);
    }
    return;
  }
}
