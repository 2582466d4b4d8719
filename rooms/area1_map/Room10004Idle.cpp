// Room 0x10004's idle cycle: the figure's three clips hand over to one
// another while it is not stopped, and stop where they stand when it is.
#include "objects/AnimSprite.h"
#include "rooms/Script.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10004Page.h"
#include "world/Scene.h"

namespace room10004 {

namespace {

// The idle cycle, while the figure is not stopped; the second clip plays
// with whatever repeat count it has.
const steps::ClipStep kIdleCycle[] = {
    {kIdleFirst, kIdleSecond, {}, false, false, kFigureStopped, 0},
    {kIdleSecond,
     kIdleThird,
     {.repeat = 1, .direction = steps::kBackward},
     false,
     false,
     kFigureStopped,
     0},
    {kIdleThird, kIdleFirst, {.repeat = 1}, false, false, kFigureStopped, 0},
};

}  // namespace

// The idle cycle's clips stopped where they stand.
void StopIdleCycle(CScene& scene) {
  for (uint32_t id : {kIdleFirst, kIdleSecond, kIdleThird}) {
    if (CAnimSprite* clip = steps::FindClip(scene, id)) clip->Play(PLAY_STOPPED);
  }
}

}  // namespace room10004

void CRoom10004::RunIdleCycle() {
  steps::RunClipChain(steps::SceneOf(*this), room10004::kIdleCycle);
}
