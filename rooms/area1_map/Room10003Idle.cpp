// Room 0x10003's ambient cycle: three clips that hand over to one another
// for as long as the hero is in the room.
#include "rooms/Script.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10003Page.h"

namespace room10003 {

namespace {

// Each clip, once finished, gives way to the next.
const steps::ClipStep kAmbient[] = {
    {kAmbientFirst, kAmbientSecond, {.repeat = 1, .fps = 8}},
    {kAmbientSecond, kAmbientThird, {.repeat = 1, .fps = 8}},
    {kAmbientThird, kAmbientFirst, {.repeat = 1, .fps = 8}},
};

}  // namespace

}  // namespace room10003

void CRoom10003::AnimateAmbient() {
  using namespace room10003;
  steps::RunClipChain(steps::SceneOf(*this), kAmbient);
}
