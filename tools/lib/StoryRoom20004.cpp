// Room 0x20004's conversations that move its story on: the first
// character's answers complete the conditions of three remarks the hero
// makes once the talk is over, as he points out what he asks about (lines
// 9027, 9042, 9057) and goes through three points each (9030 to 9064), and
// another answer shows the door in its second form, the
// hero's question after that one bringing a fourth remark; asked about the
// pictures, it lays out the five small pictures (lines 9259 and 9266) and
// the hero gathers them (line 9273), which brings the third character out.
// The hero's points to that one, each with his aside, complete the
// conditions of line 9318, and, asked to,
// it leaves (line 9327). The character by the wall, asked to, has the hero
// open the door (line 9077, or lines 9073 and 9083 that name its first and
// its second form), after which the room walks him through it
// to room 0x20005. The second character is sent away (line 9136), called back
// from its empty place (line 9138), and takes an item for another (line
// 9329); the hero takes the picture by the door (line 9093) and knocks on
// the door while nobody opens it from the other side (lines 9069, 9075,
// 9081), turning to it once more at the end (line 9079).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kSage = 0x1000E1;
constexpr uint32_t kGuard = 0x1000E3;
constexpr uint32_t kSageSpeaks = 0x20928;
constexpr uint32_t kGuardSpeaks = 0x2091A;
constexpr uint32_t kNeighbour = 0x1000E4;
constexpr uint32_t kNeighbourSpeaks = 0x2091D;
constexpr uint32_t kWatcher20004 = 0x1000E2;
// The clip that speaks for whoever stands behind the door.
constexpr uint32_t kBehindDoor20004 = 0x2093A;
// The picture by the door that the hero takes, the picture shown where the
// second character sat while it is away, and the hotspot on the door's
// lower half.
constexpr uint32_t kPicture20004 = 0x105E3;
constexpr uint32_t kEmptySeat20004 = 0x105E2;
constexpr uint32_t kDoorHalf20004 = 0xE0804;
// The hero's line after which the door opens and the room sends him
// through it.
constexpr uint32_t kDoorOpensAfter = 9077;
// The hero's choices while the door has its first or its second form, and
// his lines after which the door in that form opens.
constexpr uint32_t kThroughTheOldDoor = 9825;
constexpr uint32_t kOldDoorOpensAfter = 9073;
constexpr uint32_t kThroughTheNewDoor = 9824;
constexpr uint32_t kNewDoorOpensAfter = 9083;

}  // namespace

StoryRoom StoryRoom20004() {
  return {
      0x20004,
      {
          {kSage,
           "sage",
           kStoryTalk,
           {
               {9801, kSageSpeaks, "Ask away.", {9802, 9803, 9804, 9805, 9806}},
               {9802, 0, "The well?", {9027}},
               {9803, 0, "The road?", {9042}},
               {9804, 0, "The bell?", {9057}},
               // Each question has the hero point out what he asks about
               // and go through three points of it; the hook of each point
               // has him say his aside instead, and the talk goes on from
               // that. He ends facing the first character again, or after
               // a pause, with the three conditions of his remark: the room
               // makes it at once, so they come at the talk's end.
               {.id = 9027, .words = "That one.", .followUps = {9030}, .hooked = true},
               {.id = 9030, .words = "Deep?", .followUps = {9031}, .hooked = true},
               {.id = 9031, .words = "Very deep.", .followUps = {9033}},
               {.id = 9033, .words = "Dry?", .followUps = {9034}, .hooked = true},
               {.id = 9034, .words = "Bone dry.", .followUps = {9036}},
               {.id = 9036, .words = "Old?", .followUps = {9037}, .hooked = true},
               {.id = 9037, .words = "Very old.", .followUps = {9279}},
               {.id = 9279,
                .words = "I see.",
                .raises = {0x90004, 0x90005, 0x90006},
                .hooked = true},
               {.id = 9042, .words = "That way.", .followUps = {9045}, .hooked = true},
               {.id = 9045, .words = "Far?", .followUps = {9046}, .hooked = true},
               {.id = 9046, .words = "Too far.", .followUps = {9048}},
               {.id = 9048, .words = "Steep?", .followUps = {9049}, .hooked = true},
               {.id = 9049, .words = "Too steep.", .followUps = {9051}},
               {.id = 9051, .words = "Safe?", .followUps = {9052}, .hooked = true},
               {.id = 9052, .words = "Not quite.", .followUps = {9335}},
               {.id = 9335,
                .words = "I see now.",
                .raises = {0x90007, 0x90008, 0x90009},
                .hooked = true},
               {.id = 9057, .words = "Up there.", .followUps = {9060}, .hooked = true},
               {.id = 9060, .words = "Loud?", .followUps = {9061}, .hooked = true},
               {.id = 9061, .words = "Too loud.", .followUps = {9062}},
               {.id = 9062, .words = "Rung?", .followUps = {9063}, .hooked = true},
               {.id = 9063, .words = "Each hour.", .followUps = {9064}},
               {.id = 9064, .words = "When?", .followUps = {9065}, .hooked = true},
               {.id = 9065, .words = "Listen.", .followUps = {9330}},
               {.id = 9330,
                .words = "There!",
                .raises = {0x9000A, 0x9000B, 0x9000C},
                .hooked = true},
               {.id = 9805,
                .words = "The door?",
                .followUps = {9191},
                .raises = {0x90017},
                .disables = {kThroughTheOldDoor},
                .enables = {kThroughTheNewDoor}},
               {9806, 0, "The pictures?", {9259}},
               {.id = 9191, .words = "And who keeps it?", .hooked = true},
               {.id = 9259,
                .speaker = kSageSpeaks,
                .words = "Wait a moment.",
                .followUps = {9266},
                .hooked = true},
               {.id = 9266,
                .speaker = kSageSpeaks,
                .words = "There they lie.",
                .followUps = {9273},
                .hooked = true},
               {.id = 9273, .words = "I'll gather them up.", .hooked = true},
           }},
          {kGuard,
           "guard",
           kStoryTalk,
           {
               {9811, kGuardSpeaks, "Yes?", {9812, 9813}},
               {9812, 0, "Tell me all.", {9320, 9321, 9322, 9323, 9324, 9814}},
               // The hero's points: the hook of each has him say his aside
               // instead, and the talk goes on from that, offering the
               // points again until he is done. His remark, made once the
               // talk is over, wants all four of its conditions, which
               // his last word completes (a point the hook replaces has no
               // effect of its own).
               {.id = 9320, .words = "Who sent you?", .hooked = true},
               {.id = 9321, .words = "Since when?", .hooked = true},
               {.id = 9322, .words = "For how long?", .hooked = true},
               {.id = 9323, .words = "Who pays you?", .hooked = true},
               {.id = 9324, .words = "And the door?", .hooked = true},
               // Off until the room switches it on to have him say it.
               {.id = 9325,
                .words = "Just asking.",
                .followUps = {9321, 9322, 9323, 9324, 9814},
                .enabled = false},
               {9814, 0, "That will do.", {}, {0x9000E, 0x9000F, 0x90010, 0x90011}},
               {9813, 0, "Leave us.", {9327}, {0x90018}},
               {.id = 9327, .speaker = kGuardSpeaks, .words = "As you wish.", .hooked = true},
           }},
          {kNeighbour,
           "neighbour",
           kStoryTalk,
           {
               {9821,
                kNeighbourSpeaks,
                "Going somewhere?",
                {9822, kThroughTheOldDoor, kThroughTheNewDoor, 9823}},
               {9822, 0, "Through that door.", {kDoorOpensAfter}},
               // Each offered while the door has its form: the line after
               // it opens the door in that form.
               {kThroughTheOldDoor, 0, "Through the old door.", {kOldDoorOpensAfter}},
               {.id = kThroughTheNewDoor,
                .words = "Through the new door.",
                .followUps = {kNewDoorOpensAfter},
                .enabled = false},
               {9823, 0, "Not yet.", {}},
           }},
          {kWatcher20004,
           "watcher",
           kStoryTalk,
           {
               {.id = 9136, .words = "Go and rest a while.", .hooked = true},
           }},
          // Given the item it asks for, it leaves and gives another.
          {kWatcher20004,
           nullptr,
           kStoryUseWith,
           {
               {.id = 9329, .words = "A trade.", .hooked = true},
           },
           0xA00E3,
           "token"},
          {kEmptySeat20004,
           "empty seat",
           kStoryUse,
           {
               {.id = 9138, .words = "Come back now.", .hooked = true},
           }},
          {kPicture20004,
           "picture",
           kStoryUse,
           {
               {.id = 9093, .words = "I'll take this.", .hooked = true},
           }},
          // Switched off by the room once the door opens from this side.
          {kDoorHalf20004,
           "door",
           kStoryUse,
           {
               {.id = 9080, .words = "Anyone in there?", .followUps = {9081}},
               {.id = 9081, .words = "Hello?", .followUps = {9831}, .hooked = true},
               {9831, kBehindDoor20004, "Who knocks?", {9069}},
               {.id = 9069, .words = "Me. Let me in.", .followUps = {9832}, .hooked = true},
               {9832, kBehindDoor20004, "Knock all you like.", {9075}},
               {.id = 9075, .words = "Please!", .followUps = {9833}, .hooked = true},
               // The hero turns to the door once more before he gives up.
               {9833, kBehindDoor20004, "Not now.", {9079}},
           }},
      },
  };
}

}  // namespace tools
