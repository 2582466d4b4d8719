// Room 0x10005's way back to room 0x10003: the object beside the scene's
// clip, used, has the hero say the line whose end plays it backward and
// takes him along.
#include "tools/lib/StoryManifest.h"

namespace tools {

StoryRoom StoryRoom10005() {
  return {
      0x10005,
      {
          {0x20502,
           "passage",
           kStoryUse,
           {
               {.id = 5002, .words = "Back the way I came.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
