// Room 0x2000A's conversations that move its story on: the way out through
// room 0x20009 (its scripted exit), the road that opens on the travel map,
// the trade with the guide, the old woman moving over, and the two answers that make the other
// character put its things away.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kGuide2000A = 0x1001A1;
constexpr uint32_t kOldWoman2000A = 0x1001A3;
constexpr uint32_t kPainter2000A = 0x1001A2;
constexpr uint32_t kGuideSpeaks2000A = 0x20F06;
constexpr uint32_t kOldWomanSpeaks2000A = 0x20F28;
constexpr uint32_t kPainterSpeaks2000A = 0x20F1B;

}  // namespace

StoryRoom StoryRoom2000A() {
  return {
      0x2000A,
      {
          // The guide, who stands in the room in every story phase.
          {kGuide2000A,
           "guide",
           kStoryTalk,
           {
               // The trade, offered until it is made.
               {15501, kGuideSpeaks2000A, "Well?", {15208, 15502, 15503}},
               {.id = 15208,
                .words = "I'll trade you.",
                .disables = {15208},
                .hooked = true,
                .voice = "HERO_L10_5208"},
               {15502, 0, "Let me out.", {}, {0xF0006}},
               {15503, 0, "Where does the road go?", {15504}},
               {15504, kGuideSpeaks2000A, "To the coast.", {}, {0xF0008}},
           }},
          {kOldWoman2000A,
           "old woman",
           kStoryTalk,
           {
               {15511, kOldWomanSpeaks2000A, "Hmm?", {15512, 15513}},
               {15512, 0, "Move over, please.", {}, {0xF0007}},
               {15513, 0, "Never mind.", {}},
           }},
          {kPainter2000A,
           "painter",
           kStoryTalk,
           {
               {15521, kPainterSpeaks2000A, "What?", {15522, 15523}},
               {15522, 0, "Put the brush away.", {}, {0xF000D}},
               {15523, 0, "Put the paint away.", {}, {0xF000E}},
           }},
      },
  };
}

}  // namespace tools
