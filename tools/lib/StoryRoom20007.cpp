// Room 0x20007's conversations that move its story on: the keeper lets the
// hero go back to the hub (the room's scripted exit, after which the hub has
// the hero say that she has left), and two pairs of the keeper's answers
// and the four the visitor gives (once the hub has sent her here) switch
// the hero's lines; the last of the keeper's choices is the hero's line
// that the visitor's four answers take away.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kKeeper20007 = 0x100141;
constexpr uint32_t kVisitor20007 = 0x100143;
constexpr uint32_t kKeeperSpeaks20007 = 0x20C08;
constexpr uint32_t kVisitorSpeaks20007 = 0x20C21;

}  // namespace

StoryRoom StoryRoom20007() {
  return {
      0x20007,
      {
          // The keeper: the way back, what the hero learns about the two
          // pairs of things he asks about (each pair complete offers one of
          // his lines), and the box he is given.
          {kKeeper20007,
           "keeper",
           kStoryTalk,
           {
               {12501,
                kKeeperSpeaks20007,
                "You again?",
                {12502, 12503, 12504, 12505, 12506, 12507, 12508, 12019}},
               {12502, 0, "Can I go back?", {}, {0xC0007}},
               {12503, 0, "Who made the box?", {}, {0xC0008}},
               {12504, 0, "Who made the lid?", {}, {0xC0009}},
               {12505, 0, "Where is the key?", {}, {0xC000A}},
               {12506, 0, "Where is the lock?", {}, {0xC000B}},
               // Her gesture brings out the box (line 12129), which the
               // hero then takes (line 12067).
               {12507, 0, "What do you keep there?", {12129}},
               {12508, 0, "May I have it?", {12067}},
           }},
          // The visitor: her four answers together take one of the hero's
          // lines away; the last choice asks for all four at once.
          {kVisitor20007,
           "visitor",
           kStoryTalk,
           {
               {12511, kVisitorSpeaks20007, "Ask.", {12512, 12513, 12514, 12515, 12516}},
               {12512, 0, "Why are you here?", {}, {0xC0010}},
               {12513, 0, "Who sent you?", {}, {0xC0011}},
               {12514, 0, "When do you leave?", {}, {0xC0012}},
               {12515, 0, "Where do you go?", {}, {0xC0013}},
               {12516, 0, "Tell me all of it.", {}, {0xC0010, 0xC0011, 0xC0012, 0xC0013}},
           }},
      },
  };
}

}  // namespace tools
