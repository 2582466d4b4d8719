// Room 0x800001's conversation that moves its story on: the character's
// answer that ends its idle chain, or the hero's wish to join the others
// (line 28107), after which the room sends him on to room 0x800006.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kCharacter = 0x1003A1;
constexpr uint32_t kSpeaks = 0x21C09;

}  // namespace

StoryRoom StoryRoom800001() {
  return {0x800001,
          {
              {kCharacter,
               "sleeper",
               kStoryTalk,
               {
                   {28400, kSpeaks, "Leave me be.", {28401, 28107}},
                   // The character stops and listens.
                   {28401, 0, "Wake up and listen.", {}, {0x1D0008}},
                   {.id = 28107, .words = "Take me to the others.", .hooked = true},
               }},
          }};
}

}  // namespace tools
