// The final room's closing conversation, in the four stretches the room
// stages: talked to where it stands (the room's hotspot 0xE2201: the
// characters themselves are not tappable), character 0x100482 opens it; the room makes the hero
// say 35075, 35079 and 35082, each once the character is free after the
// stretch before; the last stretch ends with line 35102, after which the
// end screen comes. The room's hooks raise every variable; the dialogue
// none.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kSleeper1000001 = 0x100481;
constexpr uint32_t kSleeperSpeaks1000001 = 0x22303;
constexpr uint32_t kStranger1000001 = 0x100482;
constexpr uint32_t kStrangersPlace1000001 = 0xE2201;
constexpr uint32_t kStrangerSpeaks1000001 = 0x22308;
constexpr uint32_t kStrangerSpeaksThere1000001 = 0x2230D;
constexpr uint32_t kStrangerSpeaksLast1000001 = 0x22316;
constexpr uint32_t kNewcomer1000001 = 0x100483;
constexpr uint32_t kNewcomerSpeaks1000001 = 0x22310;

}  // namespace

StoryRoom StoryRoom1000001() {
  return {
      0x1000001,
      {
          {kStrangersPlace1000001,
           "stranger",
           kStoryTalk,
           {
               {.id = 35072,
                .speaker = kStrangerSpeaks1000001,
                .words = "You came after all.",
                .followUps = {35074},
                .hooked = true},
               {.id = 35074, .words = "I had to.", .hooked = true},
           }},
          {kStranger1000001,
           nullptr,
           kStorySaid,
           {
               {.id = 35075,
                .words = "Who is that?",
                .followUps = {35078},
                .enabled = false,
                .hooked = true},
               {.id = 35078,
                .speaker = kStrangerSpeaksThere1000001,
                .words = "The one we waited for.",
                .hooked = true},
           }},
          {kNewcomer1000001,
           "newcomer",
           kStorySaid,
           {
               {.id = 35079,
                .words = "What now?",
                .followUps = {35081},
                .enabled = false,
                .hooked = true},
               {.id = 35081,
                .speaker = kNewcomerSpeaks1000001,
                .words = "Now it ends.",
                .hooked = true},
           }},
          {kSleeper1000001,
           "sleeper",
           kStorySaid,
           {
               {.id = 35082,
                .words = "Is it over?",
                .followUps = {35085},
                .enabled = false,
                .hooked = true},
               {.id = 35085,
                .speaker = kStrangerSpeaksLast1000001,
                .words = "Almost.",
                .followUps = {35090},
                .hooked = true},
               {.id = 35090,
                .speaker = kSleeperSpeaks1000001,
                .words = "Then let me stand.",
                .followUps = {35091},
                .hooked = true},
               {.id = 35091, .words = "Here I am.", .followUps = {35102}, .hooked = true},
               {.id = 35102,
                .speaker = kStrangerSpeaksLast1000001,
                .words = "Farewell.",
                .hooked = true},
           }},
      },
  };
}

}  // namespace tools
