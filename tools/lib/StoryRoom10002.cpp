// Room 0x10002's use of the box above the left pair of clips: the hero's
// line, after which the room hands him the three items in it.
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
      },
  };
}

}  // namespace tools
