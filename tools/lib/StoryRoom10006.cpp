// Room 0x10006's conversation: the room has the hero open it with 37057 on
// arrival; the character's answers play its clips around them, and the
// last one's effect tells the room to send the hero on.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

// The character and the clip of it that speaks.
constexpr uint32_t kStranger = 0x1004C1;
constexpr uint32_t kStrangerSpeaks = 0x22605;

}  // namespace

StoryRoom StoryRoom10006() {
  return {
      0x10006,
      {
          // The room starts it itself (the character cannot be tapped); the
          // link only lets the conversation be walked from its first text.
          {kStranger,
           "stranger",
           kStoryTalk,
           {
               {.id = 37057, .words = "Who are you?", .followUps = {37087}, .hooked = true},
               {.id = 37087,
                .speaker = kStrangerSpeaks,
                .words = "Someone who waited for you.",
                .followUps = {37091},
                .hooked = true},
               {.id = 37091,
                .speaker = kStrangerSpeaks,
                .words = "Go back now.",
                .raises = {0x2A0003},
                .hooked = true},
           }},
      },
  };
}

}  // namespace tools
