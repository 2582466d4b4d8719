// Room 0x100002's conversations that move its story on: the character's
// answers raise the flags of its two sets one by one (the hero comments on
// each complete set), and one of them opens the way to area 0x20 on the
// travel map. Used, the first picture starts the device's sequence: the
// hero takes it up and brings it to the character, who gestures at the
// device; he puts it on, the device runs, and the character's last
// sequence ends with its item handed over.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kCharacter = 0x100261;
constexpr uint32_t kSpeaks = 0x21510;
// The clip the character's last sequence leaves it speaking on.
constexpr uint32_t kSpeaksLast = 0x21515;
constexpr uint32_t kFirstPicture = 0x10761;

}  // namespace

StoryRoom StoryRoom100002() {
  return {
      0x100002,
      {
          {kCharacter,
           "stranger",
           kStoryTalk,
           {
               {21101,
                kSpeaks,
                "Ask away.",
                {21102, 21103, 21104, 21105, 21106, 21107, 21108, 21109, 21110, 21111}},
               // The first set.
               {21102, 0, "Where am I?", {}, {0x150003}},
               {21103, 0, "Who are you?", {}, {0x150004}},
               {21104, 0, "What is this device?", {}, {0x150005}},
               {21105, 0, "Whose are the pictures?", {}, {0x150006}},
               {21106, 0, "How old is this place?", {}, {0x150007}},
               // The second set.
               {21107, 0, "What does the device show?", {}, {0x150008}},
               {21108, 0, "Can it be mended?", {}, {0x150009}},
               {21109, 0, "Who built it?", {}, {0x15000A}},
               {21110, 0, "Why here?", {}, {0x15000B}},
               // The way south on the map.
               {21111, 0, "Where must I go?", {21112}},
               {21112, kSpeaks, "South, past the marsh.", {}, {0x15000E}},
           }},
          {kFirstPicture,
           "picture",
           kStoryUse,
           {
               {.id = 21228, .words = "What of this one?", .followUps = {21230}, .hooked = true},
               {.id = 21230,
                .speaker = kSpeaks,
                .words = "Put it on the device.",
                .followUps = {21233},
                .hooked = true},
               {.id = 21233, .words = "There it goes.", .followUps = {21268}, .hooked = true},
               {.id = 21268, .speaker = kSpeaksLast, .words = "Keep this.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
