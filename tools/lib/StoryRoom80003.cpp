// Room 0x80003's conversations that move its story on: the main character's
// talk raises what the room rebuilds on entry (the picture gone, the
// greeting, the topics used up), sends the second character in the hero's
// place and, after that scene, gives the hero back.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kMain = 0x100221;
constexpr uint32_t kMainSpeaks = 0x2130B;

}  // namespace

StoryRoom StoryRoom80003() {
  return {
      0x80003,
      {
          {kMain,
           "keeper of the inner room",
           kStoryTalk,
           {
               {19501, kMainSpeaks, "What now?", {19502, 19503, 19504, 19505, 19506, 19507, 19263}},
               {19502, 0, "Take the picture away.", {}, {0x130002}},
               {19503, 0, "Greet me when I come back.", {}, {0x130005}},
               {19504, 0, "Let us drop the old tale.", {}, {0x130006}},
               {19505, 0, "Never mind the journey.", {}, {0x130007}},
               {19506, 0, "No more questions.", {}, {0x130008}},
               {19507, 0, "Let me go back to myself.", {}, {0x130009}},
               // The second character takes the hero's place once, in the
               // scene that the room plays after it.
               {.id = 19263,
                .words = "Let your friend stand in for me.",
                .disables = {19263},
                .hooked = true},
           }},
      },
  };
}

}  // namespace tools
