// Room 0x80001's conversation: talked to, the character lets the hero say
// 17122, around which the room plays the character's sequence that leaves
// the switch usable. The character says nothing itself: a conversation in
// which it spoke would give its clips back as they were before it, over
// what the sequence hid.
#include "tools/lib/StoryManifest.h"

namespace tools {

StoryRoom StoryRoom80001() {
  return {
      0x80001,
      {
          {0x1001E1,
           "sentry",
           kStoryTalk,
           {
               {.id = 17122, .words = "I have come for the passage.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
