// Room 0x800001's idle chain: the character's six stages, each handing over
// to the next once it finished, until the game database ends the chain in
// the listen clip; and the sound of stages 1 and 3 on their frames 1 and 3.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800001.h"
#include "rooms/last_chapter/Room800001Page.h"
#include "world/Scene.h"

namespace room800001 {
namespace {

const steps::ClipStep kIdleChain[] = {
    {.from = kStage1, .to = kStage2, .play = {.repeat = 2, .frames = {1, 1, 1, 1, 1}}},
    {.from = kStage2, .to = kStage3, .play = {.repeat = 3}},
    {.from = kStage3, .to = kStage4, .play = {.repeat = 1, .frames = {1, 1}}},
    {.from = kStage4, .to = kStage5, .play = {.repeat = 3}},
    {.from = kStage5, .to = kStage6, .play = {.repeat = 1, .frames = {1, 1}}},
    {.from = kStage6, .to = kStage1, .play = {.repeat = 5}},
};

constexpr steps::FrameCue kIdleSounds[] = {
    {kStage1, 1, steps::CueAction::Sound, kIdleSound},
    {kStage1, 3, steps::CueAction::Sound, kIdleSound},
    {kStage3, 1, steps::CueAction::Sound, kIdleSound},
    {kStage3, 3, steps::CueAction::Sound, kIdleSound},
};

}  // namespace

void SoundTheIdleStages(CScene& scene) { steps::RunFrameCues(scene, kIdleSounds); }

}  // namespace room800001

void CRoom800001::AnimateNpc() {
  using namespace room800001;
  CScene& scene = steps::SceneOf(*this);
  if (steps::IsLocked(scene, kCharacter)) return;
  steps::RunClipChain(scene, kIdleChain);
  if (steps::TakePending(scene, kIdleChainEnds, kCharacter)) {
    steps::Show(scene, kListen, 1);
    for (const steps::ClipStep& stage : kIdleChain) steps::Show(scene, stage.from, 0);
  }
}
