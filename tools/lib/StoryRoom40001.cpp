// Room 0x40001's conversations that move its story on: the right
// character's talk raises the conditions of the switch of its lines, which
// offers the hero's question about the middle character; the middle one
// leaves after it (line 16157) and the right one, answering, changes for
// good (line 16160). The left character, asked, hands over its item
// (lines 16161 and 16162) and rests. The high picture, used once the right
// character has changed, gives its item (line 16055).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kRight = 0x1001C1;
constexpr uint32_t kLeft = 0x1001C3;
constexpr uint32_t kRightSpeaks = 0x21005;
constexpr uint32_t kLeftSpeaks = 0x21012;
// The clips the characters speak by once the scenes have begun: the right
// character's from line 16157 on, the left one's between lines 16161 and
// 16162.
constexpr uint32_t kRightSpeaksLater = 0x21028;
constexpr uint32_t kLeftHandsOver = 0x21029;
constexpr uint32_t kHighPicture = 0x106C3;

}  // namespace

StoryRoom StoryRoom40001() {
  return {
      0x40001,
      {
          {kRight,
           "tower keeper",
           kStoryTalk,
           {
               {16501, kRightSpeaks, "Ask, then.", {16502, 16503, 16504, 16505, 16157}},
               {16502, 0, "Who built this?", {}, {0x10000B}},
               {16503, 0, "Who lives here?", {}, {0x10000C}},
               {16504, 0, "What is up there?", {}, {0x10000D}},
               {16505, 0, "Why the bell?", {}, {0x10000E}},
               // Offered once the switch of the lines has enabled it.
               {.id = 16157,
                .words = "And your quiet friend?",
                .followUps = {16160},
                .enabled = false,
                .hooked = true},
               {.id = 16160,
                .speaker = kRightSpeaksLater,
                .words = "Gone for good. Take what you need.",
                .hooked = true},
           }},
          // Once it has handed its item over, the room no longer lets the
          // hero talk to it: the request to rest comes with the hand-over.
          {kLeft,
           "watcher",
           kStoryTalk,
           {
               {16511, kLeftSpeaks, "Hm?", {16161}},
               {.id = 16161,
                .words = "Have you something for me?",
                .followUps = {16162},
                .hooked = true},
               {.id = 16162,
                .speaker = kLeftHandsOver,
                .words = "Take it, and let me rest.",
                .raises = {0x100008},
                .hooked = true},
           }},
          {kHighPicture,
           "high picture",
           kStoryUse,
           {
               {.id = 16055, .words = "That one could be useful.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
