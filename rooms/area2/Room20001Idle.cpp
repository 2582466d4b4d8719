// Room 0x20001's idle chains: the speaker moves things about in a cycle of
// sixteen clips and, at the end of one of them, says an ambient line; the
// carer runs a cycle of five. Each step hands over from a clip that has
// finished on its last frame to the next one. And the flicker on its timer.
#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "resources/Timer.h"
#include "rooms/Script.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20001Page.h"
#include "sound/SoundObject.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace room20001 {
namespace {

// A picture shown or hidden when the next clip reaches a frame.
struct FrameAction {
  int frame = 0;
  uint32_t picture = 0;
  int visible = 0;
};

struct ChainStep {
  uint32_t from;
  uint32_t to;
  int fps;
  int passes;
  // Passes drawn at random on top: passes + (random pick modulo this).
  int randomPasses = 0;
  bool backward = false;
  // A sound given a command (0 play, 1 stop) as the step runs.
  uint32_t sound = 0;
  uint32_t command = 0;
  FrameAction waits[2] = {};
};

constexpr ChainStep kSpeakerChain[] = {
    {kSpeakerCarry1, kSpeakerRest1, 7, 1},
    {kSpeakerRest1, kSpeakerHum1, 10, 3, 8},
    {kSpeakerHum1, kSpeakerHumEnd1, 7, 1, 0, false, kHumSound, 1},
    {.from = kSpeakerHumEnd1,
     .to = kSpeakerCarry2,
     .fps = 7,
     .passes = 1,
     .waits = {{6, kFirstThingAtRest, 0}, {8, kFirstThingMoved, 1}}},
    {kSpeakerCarry2, kSpeakerRest2, 7, 1},
    {kSpeakerRest2, kSpeakerHum2, 10, 3, 8},
    {kSpeakerHum2, kSpeakerHumEnd2, 7, 1, 0, false, kHumSound, 1},
    {.from = kSpeakerHumEnd2,
     .to = kSpeakerCarry3,
     .fps = 7,
     .passes = 1,
     .backward = true,
     .waits = {{8, kSecondThingMoved, 0}, {6, kSecondThingAtRest, 1}}},
    {kSpeakerCarry3, kSpeakerRest3, 7, 1},
    {kSpeakerRest3, kSpeakerHum3, 10, 3, 8},
    {kSpeakerHum3, kSpeakerHumEnd3, 7, 1, 0, false, kHumSound, 1},
    {.from = kSpeakerHumEnd3,
     .to = kSpeakerCarry4,
     .fps = 7,
     .passes = 1,
     .backward = true,
     .waits = {{6, kFirstThingMoved, 0}, {2, kFirstThingAtRest, 1}}},
    {kSpeakerCarry4, kSpeakerRest4, 7, 1},
    {kSpeakerRest4, kSpeakerHum4, 10, 3, 8},
    {kSpeakerHum4, kSpeakerHumEnd4, 7, 1, 0, false, kHumSound, 1},
    {.from = kSpeakerHumEnd4,
     .to = kSpeakerCarry1,
     .fps = 7,
     .passes = 1,
     .waits = {{6, kSecondThingAtRest, 0}, {8, kSecondThingMoved, 1}}},
};

// The carer's chain; its last step, back to the rest clip, is written out.
constexpr ChainStep kCarerChain[] = {
    {kCarerIdle, kCarerStep1, 10, 1},
    {kCarerStep1, kCarerStep2, 1, 1},
    {kCarerStep2, kCarerStep3, 10, 1},
    {.from = kCarerStep3, .to = kCarerStep4, .fps = 3, .passes = 3, .sound = kChainSound},
};

// The speaker's ambient lines: a fixed series, then random ones.
constexpr uint32_t kSeriesEnd = 6114;
constexpr int kRandomLines = 26;

// Whether the clip finished on its last frame, visible or not.
bool FinishedOnLastFrame(CScene& scene, uint32_t clipId) {
  const CAnimSprite* clip = steps::FindClip(scene, clipId);
  return clip != nullptr && clip->m_bFinished.load() != 0 &&
         steps::ShowsFrame(scene, clipId, steps::kLastFrame);
}

// Whether the step's clip has played out: visible and finished, on its
// last frame unless `atLastFrame` is off.
bool Done(CScene& scene, const ChainStep& step, bool atLastFrame) {
  return steps::ClipDone(scene, step.from) &&
         (!atLastFrame || steps::ShowsFrame(scene, step.from, steps::kLastFrame));
}

// The next clip takes over from the one that finished (on its last frame
// unless `atLastFrame` is off), with the passes drawn for this turn; then
// the step's sound. The passes are drawn only for a step that runs: the
// draws share the game's one generator.
bool HandOver(CScene& scene, const ChainStep& step, bool atLastFrame = true) {
  if (!Done(scene, step, atLastFrame)) return false;
  const int passes =
      step.passes + (step.randomPasses > 0 ? steps::RandomPick(step.randomPasses) : 0);
  const steps::ClipStep clipStep{
      .from = step.from,
      .to = step.to,
      .play = {.repeat = passes,
               .fps = step.fps,
               .direction = step.backward ? steps::kBackward : steps::kOwnSetting},
      .atLastFrame = atLastFrame,
      .rewind = true};
  if (!steps::RunClipStep(scene, clipStep)) return false;
  if (auto* sound = steps::FindSound(scene, step.sound)) {
    sound->SetCommand(step.command);
  }
  return true;
}

}  // namespace
}  // namespace room20001

void CRoom20001::AnimateIdleA() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  if (steps::IsLocked(scene, kSpeaker)) return;
  for (const ChainStep& step : kSpeakerChain) {
    if (step.from == kSpeakerHumEnd1) {
      // At the end of its pass the clip goes back to its first frame and the
      // ambient line is tried; the chain goes on from the first frame at a
      // later event.
      if (FinishedOnLastFrame(scene, step.from)) {
        steps::ToFirstFrame(scene, step.from);
        TryAmbientLine();
        continue;
      }
      if (!HandOver(scene, step, false)) continue;
    } else if (!HandOver(scene, step)) {
      continue;
    }
    for (const FrameAction& action : step.waits) {
      if (action.frame == 0) continue;
      steps::WaitForFrame(*this, step.to, action.frame);
      steps::Show(scene, action.picture, action.visible);
    }
  }
}

void CRoom20001::TryAmbientLine() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  CGameState& state = *GetGameState();
  CActor* hero = scene.GetHero();
  if (hero == nullptr || hero->IsLocked() != 0) return;
  for (uint32_t id : {kWatcher, kCarer, kVoice}) {
    if (steps::IsLocked(scene, id)) return;
  }
  if (!steps::HeroIn(scene, RECT{0, 0, 320, 240}) || scene.IsAmbientBusy()) return;
  steps::PlaySound(scene, kAmbientSound);
  // A counter at the end of the series ends it also for a game loaded with
  // the series still running: the counter lives for the program run only.
  if (state.GetVar(kSeriesOver) == 1 || s_nChatterLine >= kSeriesEnd) {
    state.SetVar(kSeriesOver, 1);
    scene.SayAmbient(kSeriesEnd + static_cast<uint32_t>(steps::RandomPick(kRandomLines)), 1, 0, 0,
                     0);
    return;
  }
  scene.SayAmbient(s_nChatterLine, 1, 0, 0, 0);
  ++s_nChatterLine;
  if (s_nChatterLine == kSeriesEnd) state.SetVar(kSeriesOver, 1);
}

int CRoom20001::AnimateIdleB() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  if (GetGameState()->GetVar(kCarerListens) != 0 || steps::IsLocked(scene, kCarer)) return 1;
  for (const ChainStep& step : kCarerChain) HandOver(scene, step);
  // Back to the rest clip through the return clip, waited for.
  if (!HandOver(scene, {kCarerStep4, kCarerReturn, 10, 1})) return 1;
  steps::WaitForClip(*this, kCarerReturn);
  steps::RunClipStep(scene, {.from = kCarerReturn,
                             .to = kCarerIdle,
                             .play = {.repeat = 2 + steps::RandomPick(5), .fps = 10},
                             .rewind = true});
  return 1;
}

// The flicker rests on its last frame for one to eight seconds and shows
// its first frame for 200 ms.
void CRoom20001::Flicker() {
  using namespace room20001;
  CScene& scene = steps::SceneOf(*this);
  const CAnimSprite* flicker = steps::FindClip(scene, kFlicker);
  if (flicker == nullptr) return;
  if (flicker->m_nFrame.load() == flicker->FirstFrame() &&
      steps::TimerExpired(scene, kFlickerTimer)) {
    steps::ToLastFrame(scene, kFlicker);
    steps::StartTimer(scene, kFlickerTimer, 1000, 8000);
  }
  if (steps::ShowsFrame(scene, kFlicker, steps::kLastFrame) &&
      steps::TimerExpired(scene, kFlickerTimer)) {
    steps::ToFirstFrame(scene, kFlicker);
    if (auto* timer = steps::FindTimer(scene, kFlickerTimer)) timer->Start(200);
  }
}
