// Room 0x800004's idle loops: Left's in the second phase, Middle's outside
// it and Right's, each on its timer; Middle's sequence that line 32085
// requests and its end a minute later; and Middle's loop played once for
// the hook before line 32085.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800004Page.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room800004 {
namespace {

// Plays once at 5 fps, with frame list {1, 1}.
const steps::ClipPlayback kHoldOnce5 = {.repeat = 1, .fps = 5, .frames = {1, 1}};
const steps::ClipPlayback kHoldOnce3 = {.repeat = 1, .fps = 3, .frames = {1, 1}};
const steps::ClipPlayback kOnce3 = {.repeat = 1, .fps = 3};
// The same playback that SetUpClips gives Middle's rest clip on Enter.
const steps::ClipPlayback kMiddleRestPlay = {.fps = 1, .frames = {1, 1, 1, 2}};

// Left's idle loop of the second phase.
const steps::ClipStep kLeftLoop[] = {{kLeftIdle1, kLeftIdle2, {.repeat = 3, .fps = 3}},
                                     {kLeftIdle2, kLeftRest, {.fps = 3}}};
// Middle's idle loop, after its first clip took over from the rest clip.
const steps::ClipStep kMiddleLoop[] = {{kMiddleIdle1, kMiddleIdle2, kOnce3},
                                       {kMiddleIdle2, kMiddleIdle3, kHoldOnce5},
                                       {kMiddleIdle3, kMiddleIdle4, kOnce3},
                                       {kMiddleIdle4, kMiddleRest, kMiddleRestPlay}};
// Each step of Right's loop shows the next clip in the previous one's place, so Idle1, Idle2 and
// Idle3 each play once at 3 fps before the rest clip returns.
const steps::ClipStep kRightLoop[] = {{kRightIdle1, kRightIdle2, kHoldOnce3},
                                      {kRightIdle2, kRightIdle3, kHoldOnce3},
                                      {kRightIdle3, kRightRest, kHoldOnce3}};

// A clip takes over from the one that shows, set as given and played.
void TakeOver(CScene& scene, uint32_t from, uint32_t to, const steps::ClipPlayback& play,
              steps::Force force = steps::kUnforced) {
  // The new clip is shown in place of the one that was showing, and only then played with the
  // given playback.
  steps::Swap(scene, to, from, force);
  steps::PlayClip(scene, to, play);
}

}  // namespace

// Unlike AnimateIdleMiddle, this plays the loop synchronously, waiting on each clip: Idle1 plays,
// then steps Idle1→Idle2, Idle2→Idle3 and Idle3→Idle4 run, the fourth step is skipped, and the
// rest clip is shown without being played. Every show and swap is forced.
void PlayMiddleLoopOnce(CRoom& room) {
  CScene& scene = steps::SceneOf(room);
  steps::Show(scene, kMiddleIdle1, 1, steps::kForced);
  steps::ShowAll(scene, {kMiddleRest, kMiddleIdle2, kMiddleIdle3, kMiddleIdle4}, 0, steps::kForced);
  steps::PlayClipAndWait(room, kMiddleIdle1, kHoldOnce5);
  for (const steps::ClipStep& step : kMiddleLoop) {
    if (step.to == kMiddleRest) break;
    TakeOver(scene, step.from, step.to, step.play, steps::kForced);
    steps::WaitForClip(room, step.to);
  }
  steps::Swap(scene, kMiddleRest, kMiddleIdle4, steps::kForced);
}

}  // namespace room800004

void CRoom800004::AnimateIdleLeft() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kSecondPhase) != 1) return;
  if (steps::IsVisible(scene, kLeftRest) && steps::TimerExpired(scene, kLeftTimer)) {
    scene.SetTextEnabled(32005, false);
    TakeOver(scene, kLeftRest, kLeftIdle1, kOnce3);
  }
  steps::RunClipStep(scene, kLeftLoop[0]);
  if (steps::RunClipStep(scene, kLeftLoop[1])) {
    scene.SetTextEnabled(32005, true);
    steps::StartTimer(scene, kLeftTimer, 8000, 17000);
  }
}

void CRoom800004::AnimateIdleMiddle() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  if (state.GetVar(kSecondPhase) == 0) {
    if (steps::TimerExpired(scene, kMiddleTimer) && steps::IsVisible(scene, kMiddleRest)) {
      TakeOver(scene, kMiddleRest, kMiddleIdle1, kHoldOnce5);
    }
    for (const steps::ClipStep& step : kMiddleLoop) {
      if (steps::RunClipStep(scene, step) && step.to == kMiddleRest) {
        steps::StartTimer(scene, kMiddleTimer, 11000, 18000);
      }
    }
  }
  if (steps::TakePending(scene, kMiddleRequest, kMiddle)) {
    steps::Show(scene, kMiddleSequence1, 1);
    steps::ShowAll(scene, {kMiddleRest, kMiddleIdle4, kMiddleIdle1, kMiddleIdle2, kMiddleIdle3}, 0);
    for (uint32_t id : {kMiddleSequence1, kMiddleSequence2, kMiddleSequence3})
      steps::SetPlayback(scene, id, {.repeat = 1});
    steps::SetPlayback(scene, kMiddleStays, {.repeat = 0, .fps = 1});
    steps::PlayClipAndWait(*this, kMiddleSequence1);
    steps::ClipStepAndWait(*this, {kMiddleSequence1, kMiddleSequence2});
    steps::ClipStepAndWait(*this, {kMiddleSequence2, kMiddleSequence3});
    steps::Swap(scene, kMiddleStays, kMiddleSequence3);
    steps::PlayClip(scene, kMiddleStays);
    scene.RemoveInteractive(kHotspot03, 0);
    steps::SwitchTexts(scene, {32009, 32012, 32069, 32058, 32113}, false);
    if (state.GetVar(kBowlPlayed) == 1) steps::SwitchTexts(scene, {32072, 32073, 32114}, false);
  }
  if (!steps::IsLocked(scene, kLeft) && steps::TimerExpired(scene, kMiddleEndTimer)) {
    steps::ShowAll(scene, {kMiddleSequence1, kMiddleSequence2, kMiddleSequence3, kMiddleStays}, 0);
    TakeOver(scene, kMiddleStays, kMiddleRest, kMiddleRestPlay);
    scene.SetTextEnabled(32100, false);
    scene.SetTextEnabled(32069, true);
    scene.HeroSay(32093);
  }
}

// Right's loop runs in every phase. It starts only after its rest clip has finished, not merely
// when it is visible, and each return to rest restarts the timer with the same 5000 to 15000 as
// BuildObjects.
void CRoom800004::AnimateIdleRight() {
  using namespace room800004;
  CScene& scene = steps::SceneOf(*this);
  if (steps::TimerExpired(scene, kRightTimer) && steps::ClipDone(scene, kRightRest)) {
    TakeOver(scene, kRightRest, kRightIdle1, kOnce3);
  }
  for (const steps::ClipStep& step : kRightLoop) {
    if (steps::RunClipStep(scene, step) && step.to == kRightRest) {
      steps::StartTimer(scene, kRightTimer, 5000, 15000);
    }
  }
}
