// Room 0x20001's conversations that move its story on. The room reacts
// once all of a set of variables are raised: four choices of the speaker
// switch one of its lines off, six of the watcher two lines of the carer.
// The carer opens the far door to room 0x20003: the room opens it before
// the hero's line 6062. Shown its work, the carer plays its clips around the
// hero's lines and ends listening; handed the items it waits for, it plays
// its scene or gives its own. Used, the speaker has the hero open the far
// door and look out twice, and rests at the end; the watcher answers
// with pauses and plays its clip once the talk is over. The pictures by the
// shelf, the tool and the lent thing each give their item. Used while they
// are shut, the two doors have the hero turn to them.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kSpeaker = 0x100081;
constexpr uint32_t kWatcher = 0x100082;
constexpr uint32_t kCarer = 0x100083;
constexpr uint32_t kSpeakerSpeaks = 0x20631;
constexpr uint32_t kWatcherSpeaks = 0x2063C;
constexpr uint32_t kCarerSpeaks = 0x20638;
constexpr uint32_t kShelfPicture = 0x10583;
constexpr uint32_t kLentPicture = 0x10584;
constexpr uint32_t kToolPicture = 0x10587;
constexpr uint32_t kDoor = 0x20609;
constexpr uint32_t kFarDoor = 0x2060A;
// What the carer waits for: the item for its scene, and the one it trades
// its own for.
constexpr uint32_t kSceneItem = 0xA0102;
constexpr uint32_t kTradedItem = 0xA01A1;
// The hero's line before which the far door opens.
constexpr uint32_t kDoorOpensBefore = 6062;

}  // namespace

StoryRoom StoryRoom20001() {
  return {
      0x20001,
      {
          // Each of the four questions raises one of the set that ends
          // line 6477.
          {kSpeaker,
           "speaker",
           kStoryTalk,
           {
               {6901, kSpeakerSpeaks, "Ask me.", {6902, 6903, 6904, 6905, 6906}},
               {6902, 0, "Where from?", {}, {0x6000C}},
               {6903, 0, "Where to?", {}, {0x6000D}},
               {6904, 0, "Since when?", {}, {0x6000E}},
               {6905, 0, "Why?", {}, {0x6000F}},
               // All four at once, in one talk.
               {6906, 0, "Tell me all of it.", {}, {0x6000C, 0x6000D, 0x6000E, 0x6000F}},
           }},
          // Six answers of the watcher's, which together end lines 6140
          // and 6141.
          {kWatcher,
           "watcher",
           kStoryTalk,
           {
               {6911, kWatcherSpeaks, "I saw it all.", {6912, 6913, 6914, 6915, 6916, 6917, 6918}},
               {6912, 0, "Who came?", {}, {0x60012}},
               {6913, 0, "Who left?", {}, {0x60013}},
               {6914, 0, "When?", {}, {0x60014}},
               {6915, 0, "With what?", {}, {0x60015}},
               {6916, 0, "Which way?", {}, {0x60016}},
               {6917, 0, "And then?", {}, {0x60017}},
               // All six at once, in one talk.
               {6918,
                0,
                "Tell me everything.",
                {},
                {0x60012, 0x60013, 0x60014, 0x60015, 0x60016, 0x60017}},
           }},
          {kCarer,
           "carer",
           kStoryTalk,
           {
               {6921, kCarerSpeaks, "Need something?", {6922, 6923, 6924}},
               {6922, 0, "Open the far door.", {kDoorOpensBefore}},
               {6923, 0, "No.", {}},
               // Its work: its clips play around the hero's lines, and it
               // ends listening, which has the hero say line 6745.
               {6924, 0, "Show me your work.", {6706}},
               {.id = 6706, .words = "Let me watch.", .followUps = {6925}, .hooked = true},
               {6925, kCarerSpeaks, "Like this.", {6532}},
               {.id = 6532, .words = "Go on.", .followUps = {6543}, .hooked = true},
               {.id = 6543, .words = "I see.", .followUps = {6743}, .hooked = true},
               {.id = 6743, .words = "Now the rest.", .hooked = true},
           }},
          // Handed the item for its scene, it plays it with the item.
          {kCarer,
           nullptr,
           kStoryUseWith,
           {
               {.id = 6686, .words = "This is yours.", .followUps = {6694}, .hooked = true},
               {.id = 6694, .words = "Show me.", .hooked = true},
           },
           kSceneItem,
           "bundle"},
          // Handed what it waits for, it gives its own item.
          {kCarer,
           nullptr,
           kStoryUseWith,
           {
               {.id = 6733, .words = "A fair trade.", .hooked = true},
           },
           kTradedItem,
           "coin"},
          {kSpeaker,
           nullptr,
           kStoryUse,
           {
               {.id = 6064, .words = "Open.", .followUps = {6012}, .hooked = true},
               {.id = 6012, .words = "A look out.", .followUps = {6581}, .hooked = true},
               {.id = 6581, .words = "Another.", .followUps = {6703}, .hooked = true},
               {.id = 6703, .words = "Rest now.", .followUps = {6455}, .hooked = true},
               // The hero's line 6459 that the room says for it ends the talk.
               {.id = 6455, .words = "Hm.", .hooked = true},
           }},
          {kWatcher,
           nullptr,
           kStoryUse,
           {
               {.id = 6388, .words = "Play for me.", .followUps = {6926}, .hooked = true},
               {6926, kWatcherSpeaks, "Wait.", {6030}},
               {.id = 6030, .words = "Still?", .followUps = {6352}, .hooked = true},
               {.id = 6352, .words = "Then I'll remember.", .followUps = {6253}, .hooked = true},
               {.id = 6253, .words = "Play.", .followUps = {6243}, .hooked = true},
               // The hero's line 6252 that the room says after it ends the
               // talk.
               {.id = 6243, .words = "Is that all?", .hooked = true},
           }},
          {kShelfPicture,
           "shelf",
           kStoryUse,
           {
               {.id = 6107, .words = "I'll take it.", .hooked = true},
           }},
          {kToolPicture,
           "tool",
           kStoryUse,
           {
               {.id = 6700, .words = "Handy.", .hooked = true},
           }},
          // The door to room 0x20002, used while it does not work yet (the
          // room switches both lines off once it does): the hero turns to it
          // and the carer answers.
          {kDoor,
           nullptr,
           kStoryUse,
           {
               {.id = 6039, .words = "It won't open.", .followUps = {6040}, .hooked = true},
               {6040, kCarerSpeaks, "Not until it's mended."},
           }},
          // The far door, used while it is shut: the hero turns to it and
          // the carer answers.
          {kFarDoor,
           "far door",
           kStoryUse,
           {
               {.id = 6780, .words = "Shut tight.", .followUps = {6927}, .hooked = true},
               {6927, kCarerSpeaks, "I keep that one shut."},
           }},
          // Shown only while the carer is away.
          {kLentPicture,
           "lent thing",
           kStoryUse,
           {
               {.id = 6761, .words = "I'll borrow it.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
