// Room 0x20001's conversations that move its story on. The room reacts
// once all of a set of variables are raised: four choices of the speaker
// switch one of its lines off, six of the watcher two lines of the carer.
// The carer opens the far door to room 0x20003: the room opens it before
// the hero's line 6062.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kSpeaker = 0x100081;
constexpr uint32_t kWatcher = 0x100082;
constexpr uint32_t kCarer = 0x100083;
constexpr uint32_t kSpeakerSpeaks = 0x20631;
constexpr uint32_t kWatcherSpeaks = 0x2063C;
constexpr uint32_t kCarerSpeaks = 0x20638;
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
               {6921, kCarerSpeaks, "Need something?", {6922, 6923}},
               {6922, 0, "Open the far door.", {kDoorOpensBefore}},
               {6923, 0, "No.", {}},
           }},
      },
  };
}

}  // namespace tools
