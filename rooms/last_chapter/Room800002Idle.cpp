// Room 0x800002's idle animations: the fifth character's cycle of five
// clips, and the third character's two clips taking turns, each while no
// conversation holds its character.
#include "rooms/Script.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800002Page.h"
#include "world/Scene.h"

namespace room800002 {
namespace {

// The fifth character's idle cycle, the last clip handing back to the
// first; and the third character's two clips taking turns, each holding
// its first frame.
const steps::ClipStep kCycle[] = {
    {.from = kFifthIdle1, .to = kFifthIdle2, .play = {.repeat = 1, .fps = 2}},
    {.from = kFifthIdle2, .to = kFifthIdle3, .play = {.repeat = 1, .fps = 2}},
    {.from = kFifthIdle3, .to = kFifthIdle4, .play = {.repeat = 1, .fps = 2}},
    {.from = kFifthIdle4, .to = kFifthIdle5, .play = {.repeat = 1, .fps = 2}},
    {.from = kFifthIdle5, .to = kFifthIdle1, .play = {.repeat = 1, .fps = 2}},
};
const steps::ClipStep kAlternation[] = {
    {.from = kThirdIdle1, .to = kThirdIdle2, .play = steps::HoldFirst(5, 1)},
    {.from = kThirdIdle2, .to = kThirdIdle1, .play = steps::HoldFirst(5, 1)},
};

}  // namespace
}  // namespace room800002

void CRoom800002::CycleIdleClips() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kCharacter5)) steps::RunClipChain(scene, kCycle);
}

void CRoom800002::AlternateIdleClips() {
  using namespace room800002;
  CScene& scene = steps::SceneOf(*this);
  if (!steps::IsLocked(scene, kCharacter3)) steps::RunClipChain(scene, kAlternation);
}
