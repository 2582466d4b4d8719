// Room 0x20008's idle animations: the host's idle chain, and the three
// flames replayed on their timers.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/opening/Room20008.h"
#include "rooms/opening/Room20008Page.h"
#include "world/GameState.h"

namespace room20008 {
namespace {

// A step of the host's idle chain: from one clip to the next.
struct ChainStep {
  int phase;  // -1: any phase
  uint32_t current, next;
  int passes;
  int fps;
};
constexpr ChainStep kChain[] = {{0, kHostRest, kChainStep1, 1, 5},
                                {-1, kChainStep1, kChainStep2, 5, 5},
                                {-1, kChainStep2, kHostRest, 5, 2},
                                {1, kHostRest, kChainStep3, 2, 5},
                                {-1, kChainStep3, kHostRest, 6, 2}};

// Each flame on its timer, and the frame it rests on (0: its first).
struct FlameReplay {
  uint32_t timer, clip;
  int restFrame;
};
constexpr FlameReplay kFlameReplays[] = {
    {kFlameTimer1, kFlame1, 0}, {kFlameTimer2, kFlame2, 0}, {kFlameTimer3, kFlame3, 3}};

}  // namespace

void CRoom20008::AnimateNpc() {
  CScene& scene = steps::SceneOf(*this);
  CGameState* state = GetGameState();
  if (steps::IsLocked(scene, kHost) || state->GetVar(kChainOver) != 0) return;
  for (const ChainStep& step : kChain) {
    if (step.phase >= 0 && state->GetVar(kChainPhase) != step.phase) continue;
    if (!steps::ClipDone(scene, step.current)) continue;
    steps::Show(scene, step.next, 1);
    steps::Show(scene, step.current, 0);
    if (step.next == kHostRest && step.current == kChainStep3) state->SetVar(kChainPhase, 0);
    steps::PlayClip(scene, step.next, {.repeat = step.passes, .fps = step.fps});
    if (step.next == kChainStep2) state->SetVar(kChainPhase, 1);
  }
}

void CRoom20008::ReplayFlames() {
  CScene& scene = steps::SceneOf(*this);
  for (const FlameReplay& flame : kFlameReplays) {
    if (steps::TimerExpired(scene, flame.timer)) {
      steps::PlayClip(scene, flame.clip, {.repeat = steps::RandomPick(3) + 1});
    }
  }
  // A finished flame rests on its frame until its timer, started again,
  // runs out.
  for (const FlameReplay& flame : kFlameReplays) {
    CAnimSprite* clip = steps::FindClip(scene, flame.clip);
    if (clip == nullptr || clip->m_bFinished.load() == 0) continue;
    clip->SetFrame(flame.restFrame != 0 ? flame.restFrame : clip->FirstFrame());
    steps::StartTimer(scene, flame.timer, 500, 2000);
  }
}

}  // namespace room20008
