// Room 0x20006's conversations that move its story on. The room reacts to
// each variable once the characters are free again: a pose and a line of
// the hero, a clip, the forced exit to 0x20007, or the next word of the
// girl's use verb; at its next start to what the man, the worker and the
// keeper's talk changed there and in room 0x20008; and the game-wide item
// script takes the hero to the harbour, room 0x2000B.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

// The characters, and the clip of each that speaks.
constexpr uint32_t kMan = 0x100121;
constexpr uint32_t kWorker = 0x100122;
constexpr uint32_t kKeeper = 0x100123;
constexpr uint32_t kGirl = 0x100124;
constexpr uint32_t kManSpeaks = 0x20B33;
constexpr uint32_t kWorkerSpeaks = 0x20B0E;
constexpr uint32_t kKeeperSpeaks = 0x20B58;
constexpr uint32_t kGirlSpeaks = 0x20B78;
// The hero's choice that the room switches on once the plan is told.
constexpr uint32_t kHandOver = 11148;
// The hero's question about the thing lying by the man, asked once: he
// takes it through the hooks of his line 11161.
constexpr uint32_t kThingThere = 11809;

}  // namespace

StoryRoom StoryRoom20006() {
  return {
      0x20006,
      {
          // The man's poses: each of the hero's choices asks for one, which
          // he takes once the talk is over, and the hero comments on it.
          {kMan,
           "man",
           kStoryTalk,
           {
               {11801,
                kManSpeaks,
                "What do you want?",
                {11802, 11803, 11804, 11805, 11806, 11807, kHandOver, kThingThere}},
               {11802, 0, "Sit up straight.", {}, {0xB0019}},
               {11803, 0, "Stand up.", {}, {0xB001A}},
               {11804, 0, "Lean back.", {}, {0xB001B}},
               // The next story step, once rooms 0x20002 and 0x20005 allow it.
               {11805, 0, "Tell me the plan.", {}, {0xB0018}},
               // The way to the harbour: the game-wide item script shows
               // its picture and changes to room 0x2000B.
               {11806, 0, "Take me to the harbour.", {11808}},
               {11808, kManSpeaks, "Come, then.", {}, {0xB0013}},
               // He leaves his place, and the room shows it at its next start.
               {11807, 0, "Go home.", {}, {0xB0016}},
               // Off until the plan is told with room 0x20002's item taken and
               // room 0x20005's two pictures: then the hero hands the item over
               // through the hooks of his line 11149.
               {kHandOver, 0, "Now then.", {11149}, {}, {}, {}, false},
               {kThingThere, 0, "And that thing there?", {11161}, {}, {kThingThere}},
           }},
          // The worker shows what he is doing, unless room 0x20007 has
          // moved on.
          {kWorker,
           "worker",
           kStoryTalk,
           {
               {11811, kWorkerSpeaks, "Busy.", {11812, 11813, 11814}},
               {11812, 0, "Show me.", {}, {0xB002C}},
               {11813, 0, "Never mind.", {}},
               // The room shows his work at its next start.
               {11814, 0, "Start again.", {}, {0xB002B}},
           }},
          // The keeper listens, or sends the hero through the door.
          {kKeeper,
           "keeper",
           kStoryTalk,
           {
               {11821, kKeeperSpeaks, "Yes?", {11822, 11823, 11825}},
               {11822, 0, "Listen to me.", {}, {0xB0010}},
               {11823, 0, "What is behind that door?", {11824}},
               {11824, kKeeperSpeaks, "Go and see.", {}, {0xB0012}},
               // The guests that room 0x20008 shows at its next start.
               {11825, 0, "Who else is coming?", {11826}},
               {11826, kKeeperSpeaks, "Two guests, for the host.", {}, {0xB0022}},
           }},
          // The girl: the hero's line after the talk, and the stages of
          // her use verb, one more offered at each talk.
          {kGirl,
           nullptr,
           kStoryTalk,
           {
               {11831, kGirlSpeaks, "Hello.", {11832, 11833, 11834, 11835, 11836, 11837}},
               {11832, 0, "Come closer.", {}, {0xB0020}},
               {11833, 0, "May I?", {}, {0xB0023}, {11833}, {11834}},
               {11834, 0, "And now?", {}, {0xB0024}, {11834}, {11835}, false},
               {11835, 0, "More?", {}, {0xB0025}, {11835}, {11836}, false},
               {11836, 0, "Still more?", {}, {0xB0026}, {11836}, {11837}, false},
               {11837, 0, "At last.", {}, {0xB0027}, {11837}, {}, false},
           }},
      },
  };
}

}  // namespace tools
