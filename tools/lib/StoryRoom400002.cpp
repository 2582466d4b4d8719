// Room 0x400002's conversations that move its story on. The first
// character's talk switches the room into its second phase and leaves the
// hero's lines 24099 and 24100 and its own change of clip pending, which
// the room plays once the characters are free; the voice heard in the room
// sends the hero on to room 0x400003. In the second phase the room has the
// hero say a line when he talks to the second character; with something on
// the spot that line leads to the one after which the character works at
// the spot and hands him what it made.
#include "tools/lib/StoryManifest.h"

namespace tools {

// Names apart from those of the other rooms' files, which may share a unity
// batch with this one.
namespace {

constexpr uint32_t kFigure = 0x100322;
constexpr uint32_t kFigureSpeaks = 0x21807;
constexpr uint32_t kVoiceSpeaks = 0x2183C;
constexpr uint32_t kSecondCharacter = 0x100321;

}  // namespace

StoryRoom StoryRoom400002() {
  return {0x400002,
          {
              {kFigure,
               "figure",
               kStoryTalk,
               {
                   {24200, kFigureSpeaks, "You came back.", {24201, 24202, 24203}},
                   // The second phase, with the hero's line 24099 and the first
                   // character's new clip pending.
                   {24201, 0, "Show me what changed.", {}, {0x180004, 0x180008, 0x18000A}},
                   {24202, 0, "And the other one?", {}, {0x180009}},
                   // The voice answers and sends the hero on.
                   {24203, 0, "Where does the way lead?", {24204}},
                   {24204, kVoiceSpeaks, "Go on, then.", {}, {0x18000D}},
               }},
              // The room switches on and says the first line of each pair,
              // the first time after line 24099 and later the second.
              {kSecondCharacter,
               nullptr,
               kStorySaid,
               {{.id = 24148, .words = "What lies there?", .followUps = {24153}, .enabled = false},
                {.id = 24153, .words = "Look at it closely.", .hooked = true}}},
              {kSecondCharacter,
               nullptr,
               kStorySaid,
               {{.id = 24162, .words = "And now?", .followUps = {24163}, .enabled = false},
                {.id = 24163, .words = "Once more, then.", .hooked = true}}},
          }};
}

}  // namespace tools
