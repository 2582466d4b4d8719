// Room 0x20009's conversations that move its story on: three of the
// conditions of the old man's sequence, the journey to the travel map, and
// the small picture from room 0x40001 given to the old man for another
// (line 14256).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kOldMan20009 = 0x100182;
constexpr uint32_t kOldManSpeaks20009 = 0x20E0A;

}  // namespace

StoryRoom StoryRoom20009() {
  return {
      0x20009,
      {
          {kOldMan20009,
           "old man",
           kStoryTalk,
           {
               {14501, kOldManSpeaks20009, "What is it?", {14502, 14503, 14504, 14505}},
               {14502, 0, "I saw a light.", {}, {0xE0006}},
               {14503, 0, "I heard a bell.", {}, {0xE0007}},
               {14504, 0, "Something is wrong.", {}, {0xE0008}},
               {14505, 0, "Take me away from here.", {14506}},
               {14506, kOldManSpeaks20009, "Then go.", {}, {0xE000F}},
           }},
          {kOldMan20009,
           nullptr,
           kStoryUseWith,
           {
               {.id = 14256,
                .words = "Take this one instead.",
                .hooked = true,
                .voice = "HERO_L09_4256"},
           },
           0xA01C5,
           "small picture"},
      },
  };
}

}  // namespace tools
