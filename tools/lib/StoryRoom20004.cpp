// Room 0x20004's conversations that move its story on: asked about the
// well, the road and the bell, the hero points (lines 9027, 9042, 9057) and
// goes through three points each, with an aside before each (9030 to 9064),
// which complete the conditions of three remarks he makes once the talk is
// over; the first character's answer shows the door in its second form, the
// hero's question after that one bringing a fourth remark; asked about the
// pictures, it lays out the five small pictures (lines 9259 and 9266) and
// the hero gathers them (line 9273), which brings the third character out.
// That one's answers (lines 9320 to 9324, each with the hero's aside)
// complete the conditions of line 9318, and, asked to,
// it leaves (line 9327). The character by the wall, asked to, has the hero
// open the door (line 9077), after which the room walks him through it to
// room 0x20005. The second character is sent away (line 9136), called back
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
               // and go through its three points, each one of the
               // conditions of his remark after the talk; he ends facing
               // the first character again.
               {.id = 9027, .words = "That one.", .followUps = {9030}, .hooked = true},
               {.id = 9030,
                .words = "Deep?",
                .followUps = {9033},
                .raises = {0x90004},
                .hooked = true},
               {.id = 9033,
                .words = "Dry?",
                .followUps = {9036},
                .raises = {0x90005},
                .hooked = true},
               {.id = 9036,
                .words = "Old?",
                .followUps = {9279},
                .raises = {0x90006},
                .hooked = true},
               {.id = 9042, .words = "That way.", .followUps = {9045}, .hooked = true},
               {.id = 9045,
                .words = "Far?",
                .followUps = {9048},
                .raises = {0x90007},
                .hooked = true},
               {.id = 9048,
                .words = "Steep?",
                .followUps = {9051},
                .raises = {0x90008},
                .hooked = true},
               {.id = 9051,
                .words = "Safe?",
                .followUps = {9335},
                .raises = {0x90009},
                .hooked = true},
               {.id = 9057, .words = "Up there.", .followUps = {9060}, .hooked = true},
               {.id = 9060,
                .words = "Loud?",
                .followUps = {9062},
                .raises = {0x9000A},
                .hooked = true},
               {.id = 9062,
                .words = "Rung?",
                .followUps = {9064},
                .raises = {0x9000B},
                .hooked = true},
               // The pause before the last line lets the bell be heard.
               {.id = 9064,
                .words = "When?",
                .followUps = {9330},
                .raises = {0x9000C},
                .hooked = true},
               {9805, 0, "The door?", {9191}, {0x90017}},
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
               {9812, 0, "Tell me all.", {9320}},
               // Five points, each bringing the hero's aside; the last four
               // are the conditions of his remark once the talk is over.
               {.id = 9320, .words = "Who sent you?", .followUps = {9321}, .hooked = true},
               {.id = 9321,
                .words = "How long?",
                .followUps = {9322},
                .raises = {0x9000E},
                .hooked = true},
               {.id = 9322,
                .words = "For whom?",
                .followUps = {9323},
                .raises = {0x9000F},
                .hooked = true},
               {.id = 9323,
                .words = "And pay?",
                .followUps = {9324},
                .raises = {0x90010},
                .hooked = true},
               {.id = 9324, .words = "And after?", .raises = {0x90011}, .hooked = true},
               {9813, 0, "Leave us.", {9327}, {0x90018}},
               {.id = 9327, .speaker = kGuardSpeaks, .words = "As you wish.", .hooked = true},
           }},
          {kNeighbour,
           "neighbour",
           kStoryTalk,
           {
               {9821, kNeighbourSpeaks, "Going somewhere?", {9822, 9823}},
               {9822, 0, "Through that door.", {kDoorOpensAfter}},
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
               {.id = 9329, .words = "Take this for yours.", .hooked = true},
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
