// Room 0x20004's conversations that move its story on: the first
// character's answers complete the conditions of three remarks the hero
// makes once the talk is over and show the door in its second form; the
// third character's answers complete the conditions of line 9318 and send
// it away. The character by the wall, asked to, has the hero open the door
// (line 9077), after which the room walks him through it to room 0x20005.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kSage = 0x1000E1;
constexpr uint32_t kGuard = 0x1000E3;
constexpr uint32_t kSageSpeaks = 0x20928;
constexpr uint32_t kGuardSpeaks = 0x2091A;
constexpr uint32_t kNeighbour = 0x1000E4;
constexpr uint32_t kNeighbourSpeaks = 0x2091D;
// The hero's line after which the door opens and the room sends him
// through it.
constexpr uint32_t kDoorOpensAfter = 9077;

}  // namespace

StoryRoom StoryRoom20004() {
  return {
      0x20004,
      {
          {kSage,
           "sage",
           kStoryTalk,
           {
               {9801, kSageSpeaks, "Ask away.", {9802, 9803, 9804, 9805}},
               {9802, 0, "The well?", {}, {0x90004, 0x90005, 0x90006}},
               {9803, 0, "The road?", {}, {0x90007, 0x90008, 0x90009}},
               {9804, 0, "The bell?", {}, {0x9000A, 0x9000B, 0x9000C}},
               {9805, 0, "The door?", {}, {0x90017}},
           }},
          {kGuard,
           "guard",
           kStoryTalk,
           {
               {9811, kGuardSpeaks, "Yes?", {9812, 9813}},
               {9812, 0, "Tell me all.", {}, {0x9000E, 0x9000F, 0x90010, 0x90011}},
               {9813, 0, "Leave us.", {}, {0x90018}},
           }},
          {kNeighbour,
           "neighbour",
           kStoryTalk,
           {
               {9821, kNeighbourSpeaks, "Going somewhere?", {9822, 9823}},
               {9822, 0, "Through that door.", {kDoorOpensAfter}},
               {9823, 0, "Not yet.", {}},
           }},
      },
  };
}

}  // namespace tools
