// Room 0x20005's conversations that move its story on: the first
// character's answers switch texts on once the talk is over, one of them
// with the room's news; asked to, it has the hero taken back to room
// 0x20003 (after line 10430, through the room's cutscene). The texts the
// room switches on after "What else?" and "And you?" are the hero's
// questions to the second character, offered once on. Asked to, the
// second character has the hero let the first one go (line 10386).
// Asked for help, the first character has the hero take the picture on
// the wall (line 10091) and trade one of the room's pictures for another
// (line 10401). Asked to move, the second character reacts to the hero's
// first two lines, changes its posture after his line 10209 and is shown
// the way (line 10372); the first character's line 10374, at the end of
// its own talk, sends it back to its first posture. The picture that shows
// once the first character is gone is taken with line 10420. The clip on
// the wall, rung, brings nobody, and the hero goes back the way the first
// character's offer takes him (line 10434). Given the picture from room
// 0x10002, the first character leaves for good (line 10390).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kFirst = 0x100101;
constexpr uint32_t kFirstSpeaks = 0x20A0A;
constexpr uint32_t kCutsceneAfter = 10430;
constexpr uint32_t kSecond = 0x100102;
constexpr uint32_t kSecondSpeaks = 0x20A13;
// Switched on by the room after the first character's answers.
constexpr uint32_t kAfterAndYou = 10171;
constexpr uint32_t kAfterWhatElse = 10186;
// The hero's line after which the first character is gone, and the door
// works from room 0x20004's side.
constexpr uint32_t kFirstGoesAfter = 10386;
// The first character's clip that speaks its line 10374.
constexpr uint32_t kFirstGestures = 0x20A28;
constexpr uint32_t kPictureLeftBehind = 0x10604;
// The clip on the wall that rings when used.
constexpr uint32_t kBell = 0x20A16;

}  // namespace

StoryRoom StoryRoom20005() {
  return {
      0x20005,
      {
          {kFirst,
           "first",
           kStoryTalk,
           {
               {10801, kFirstSpeaks, "What now?", {10802, 10803, 10804, 10805}},
               {10802, 0, "Any news?", {}, {0xA0008}},
               {10803, 0, "What else?", {}, {0xA0009}},
               {10804, 0, "And you?", {}, {0xA000A}},
               {10805, 0, "Take me back.", {kCutsceneAfter}},
           }},
          {kSecond,
           "second",
           kStoryTalk,
           {
               {10811, kSecondSpeaks, "Yes?", {kAfterAndYou, kAfterWhatElse, 10813, 10812}},
               {10812, 0, "Nothing.", {}},
               {10813, 0, "Let the first one go.", {10378}},
               // The first character's farewell plays before it, and the
               // hero turns away from it.
               {.id = 10378,
                .words = "You may leave now.",
                .followUps = {kFirstGoesAfter},
                .hooked = true},
           }},
          {kFirst,
           nullptr,
           kStoryUse,
           {
               {.id = 10084, .words = "Can you help me?", .followUps = {10822}, .hooked = true},
               {10822, kFirstSpeaks, "Take the picture.", {10091}},
               {.id = 10091, .words = "This one?", .followUps = {10823}, .hooked = true},
               {10823, kFirstSpeaks, "And swap that one.", {10401}},
               {.id = 10401, .words = "For this one, then.", .followUps = {10374}, .hooked = true},
               {.id = 10374, .speaker = kFirstGestures, .words = "Back you go.", .hooked = true},
           }},
          {kSecond,
           nullptr,
           kStoryUse,
           {
               {.id = 10346, .words = "Move aside.", .followUps = {10354}, .hooked = true},
               {.id = 10354, .words = "Please.", .followUps = {10209}, .hooked = true},
               {.id = 10209,
                .speaker = kSecondSpeaks,
                .words = "Stand up, then.",
                .followUps = {10372},
                .hooked = true},
               {.id = 10372, .words = "Over there.", .hooked = true},
           }},
          // Given the picture from room 0x10002, the first character
          // leaves for good (line 10390).
          {kFirst,
           nullptr,
           kStoryUseWith,
           {
               {.id = 10390, .words = "This is for you.", .hooked = true},
           },
           0xA0008,
           "old picture"},
          // Rung, the clip on the wall brings nobody, and the hero has
          // himself taken back to room 0x20003 (after line 10434, through
          // the room's cutscene).
          {kBell,
           "bell",
           kStoryUse,
           {
               {.id = 10429, .words = "Let's ring it.", .followUps = {10389}, .hooked = true},
               {.id = 10389, .words = "Nobody comes.", .followUps = {10434}, .hooked = true},
               {.id = 10434, .words = "Back I go, then.", .hooked = true},
           }},
          {kPictureLeftBehind,
           "picture",
           kStoryUse,
           {
               {.id = 10420, .words = "Left behind.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
