// Room 0x10004's two pictures that are taken with a line: the hero's line
// on using each, before which the room hands him its item.
#include "tools/lib/StoryManifest.h"

namespace tools {

StoryRoom StoryRoom10004() {
  return {
      0x10004,
      {
          {0x10544,
           "upper picture",
           kStoryUse,
           {
               {.id = 4008, .words = "I'll take this one.", .hooked = true},
           }},
          {0x10546,
           "lower picture",
           kStoryUse,
           {
               {.id = 4012, .words = "And this one.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
