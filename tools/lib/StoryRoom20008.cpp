// Room 0x20008's conversations that move its story on. The room carries out
// each request once the characters involved are free: the hero's lines
// 13293 and 13297 to 13290 with the visitors' poses, the visitors sent
// away, the host's last animation, and the line the third guest's five
// answers open. The host's talk also leads to the hero's line 13276, which
// brings the visitors in.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kHost20008 = 0x100162;
constexpr uint32_t kVisitor20008 = 0x100163;
constexpr uint32_t kGuest20008 = 0x100165;
constexpr uint32_t kHostSpeaks20008 = 0x20D0D;
constexpr uint32_t kVisitorSpeaks20008 = 0x20D17;
constexpr uint32_t kGuestSpeaks20008 = 0x20D2A;

}  // namespace

StoryRoom StoryRoom20008() {
  return {
      0x20008,
      {
          // The host: a story (the hero's line 13293), his weariness
          // (which ends his idle chain with one last animation), and his
          // guests, whom the hero's line 13276 brings in.
          {kHost20008,
           "host",
           kStoryTalk,
           {
               {13501, kHostSpeaks20008, "Welcome.", {13502, 13503, 13505}},
               {13502, 0, "Tell me a story.", {}, {0xD000A}},
               {13503, 0, "You look tired.", {13504}},
               {13504, kHostSpeaks20008, "I am. Let me rest.", {}, {0xD0012, 0xD0013}},
               {13505, 0, "Who are your guests?", {13276}},
           }},
          // The visitor, once line 13276 has brought her in: each answer
          // makes the hero say the next of his lines, and the goodbye
          // sends her and her companion away.
          {kVisitor20008,
           "visitor",
           kStoryTalk,
           {
               {13511, kVisitorSpeaks20008, "Well?", {13512, 13513, 13514, 13515, 13516}},
               {13512, 0, "Show me.", {}, {0xD000B}},
               {13513, 0, "Again.", {}, {0xD000C}},
               {13514, 0, "Turn around.", {}, {0xD000D}},
               {13515, 0, "Turn back.", {}, {0xD000E}},
               {13516, 0, "Goodbye.", {}, {0xD0009}},
           }},
          // The guest: all five answers open the hero's line 13236; the
          // last choice asks for all five at once.
          {kGuest20008,
           "guest",
           kStoryTalk,
           {
               {13521, kGuestSpeaks20008, "Hm?", {13522, 13523, 13524, 13525, 13526, 13527}},
               {13522, 0, "Your name?", {}, {0xD0014}},
               {13523, 0, "Your ship?", {}, {0xD0015}},
               {13524, 0, "Your port?", {}, {0xD0016}},
               {13525, 0, "Your cargo?", {}, {0xD0017}},
               {13526, 0, "Your crew?", {}, {0xD0018}},
               {13527, 0, "Tell me all of it.", {}, {0xD0014, 0xD0015, 0xD0016, 0xD0017, 0xD0018}},
           }},
      },
  };
}

}  // namespace tools
