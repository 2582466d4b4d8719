// Room 0x400001's deliveries that lines carry: the stack used, whose line
// has the hero reach into it and take the bundle and the jar, and the
// stone put on the ledge, whose line places it there.
#include "tools/lib/StoryManifest.h"

namespace tools {

StoryRoom StoryRoom400001() {
  return {
      0x400001,
      {
          {0x10803,
           "stack",
           kStoryUse,
           {
               {.id = 23120, .words = "There is something in it.", .hooked = true},
           }},
          {.character = 0xE1601,
           .verb = kStoryUseWith,
           .texts = {{.id = 23116, .words = "It fits here.", .hooked = true}},
           .item = 0xA0284,
           .itemName = "stone"},
      },
  };
}

}  // namespace tools
