// Room 0x800006's idle clips: each of the two idle characters alternates
// the two clips of its pose while no conversation holds it.
#include <span>

#include "rooms/Script.h"
#include "rooms/last_chapter/Room800006.h"
#include "rooms/last_chapter/Room800006Page.h"
#include "world/Scene.h"

namespace room800006 {
namespace {

// Each character's first clip of a pair plays five passes at 3 fps and
// hands over to the second, which holds one frame time at 1 fps (the
// second character's shows its first frame twice) and hands back.
const steps::ClipStep kIdleChainA[] = {
    {.from = kA1First, .to = kA1Second, .play = {.repeat = 1, .fps = 1}},
    {.from = kA1Second, .to = kA1First, .play = {.repeat = 5, .fps = 3}},
    {.from = kA2First, .to = kA2Second, .play = {.repeat = 1, .fps = 1}},
    {.from = kA2Second, .to = kA2First, .play = {.repeat = 5, .fps = 3}},
};
const steps::ClipStep kIdleChainB[] = {
    {.from = kB1First, .to = kB1Second, .play = {.repeat = 1, .fps = 1, .frames = {1, 1}}},
    {.from = kB1Second, .to = kB1First, .play = {.repeat = 5, .fps = 3}},
    {.from = kB2First, .to = kB2Second, .play = {.repeat = 1, .fps = 1, .frames = {1, 1}}},
    {.from = kB2Second, .to = kB2First, .play = {.repeat = 5, .fps = 3}},
};

void AnimateIdle(CScene& scene, uint32_t idler, std::span<const steps::ClipStep> chain) {
  if (!steps::IsLocked(scene, idler)) steps::RunClipChain(scene, chain);
}

}  // namespace
}  // namespace room800006

void CRoom800006::AnimateIdleA() {
  using namespace room800006;
  AnimateIdle(steps::SceneOf(*this), kIdlerA, kIdleChainA);
}

void CRoom800006::AnimateIdleB() {
  using namespace room800006;
  AnimateIdle(steps::SceneOf(*this), kIdlerB, kIdleChainB);
}
