// Room 0x10002's use of the box above the left pair of clips: the hero's
// line, after which the room hands him the three items in it. Used, the
// frame on the right wall shows the hero's double before his first line,
// which leaves a picture in its place; his second line takes the picture.
#include "tools/lib/StoryManifest.h"

namespace tools {

StoryRoom StoryRoom10002() {
  return {
      0x10002,
      {
          {0xE0104,
           "box",
           kStoryUse,
           {
               {.id = 2087, .words = "Something is in here.", .hooked = true},
           }},
          {0x20205,
           "frame",
           kStoryUse,
           {
               {.id = 2100, .words = "Who is that in there?", .followUps = {2101}, .hooked = true},
               {.id = 2101, .words = "Only an old picture.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
