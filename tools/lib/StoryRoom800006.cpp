// Room 0x800006's conversation that moves its story on: talked to, the
// character 0x100446 (tapped as its clip 0x22105) offers the hero the way
// to the hub, first for conversation A (line 33128) and, once that is
// said, for conversation B (line 33145). The room's hooks after those
// lines raise the requests the hub answers; no variable is raised here.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kTapped800006 = 0x22105;
constexpr uint32_t kSpeaks800006 = 0x2210B;
constexpr uint32_t kLineA800006 = 33128;
constexpr uint32_t kLineB800006 = 33145;

}  // namespace

StoryRoom StoryRoom800006() {
  return {
      0x800006,
      {
          {kTapped800006,
           "stranger",
           kStoryTalk,
           {
               {33400, kSpeaks800006, "They are waiting for you.", {kLineA800006, kLineB800006}},
               {.id = kLineA800006,
                .words = "Take me to them.",
                .disables = {kLineA800006},
                .enables = {kLineB800006},
                .hooked = true},
               {.id = kLineB800006, .words = "Once more, then.", .enabled = false, .hooked = true},
           }},
      }};
}

}  // namespace tools
