// Room 0x10003's way on with the group by the far wall: used, the group has
// the hero say 3081, after which the room plays the departure of the state
// the group stands in and takes him to room 0x10005.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kGroup = 0x100021;
// The hero's line after which the group leaves with him.
constexpr uint32_t kLeaveWithThem = 3081;

}  // namespace

StoryRoom StoryRoom10003() {
  return {
      0x10003,
      {
          {kGroup,
           "travellers",
           kStoryUse,
           {
               {.id = kLeaveWithThem, .words = "Take me with you.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
