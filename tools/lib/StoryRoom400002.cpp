// Room 0x400002's conversations that move its story on. The first
// character's talk switches the room into its second phase and leaves the
// hero's lines 24099 and 24100 and its own change of clip pending, which
// the room plays once the characters are free; the voice heard in the room
// sends the hero on to room 0x400003.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kFirst = 0x100322;
constexpr uint32_t kFirstSpeaks = 0x21807;
constexpr uint32_t kVoiceSpeaks = 0x2183C;

}  // namespace

StoryRoom StoryRoom400002() {
  return {0x400002,
          {
              {kFirst,
               "figure",
               kStoryTalk,
               {
                   {24200, kFirstSpeaks, "You came back.", {24201, 24202, 24203}},
                   // The second phase, with the hero's line 24099 and the first
                   // character's new clip pending.
                   {24201, 0, "Show me what changed.", {}, {0x180004, 0x180008, 0x18000A}},
                   {24202, 0, "And the other one?", {}, {0x180009}},
                   // The voice answers and sends the hero on.
                   {24203, 0, "Where does the way lead?", {24204}},
                   {24204, kVoiceSpeaks, "Go on, then.", {}, {0x18000D}},
               }},
          }};
}

}  // namespace tools
