// Room 0x10003's scenes at the niche: the item from room 0x10004 used on it
// brings out the item for room 0x10002's receptacle; what the receptacle
// gives for that, used on it, calls the group; and the group, used, leaves
// with the hero.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kNiche = 0xE0201;

}  // namespace

StoryRoom StoryRoom10003() {
  return {
      0x10003,
      {
          // The scene of 3091 plays on under 3094, whose end gives the item.
          {kNiche,
           "niche",
           kStoryUseWith,
           {
               {.id = 3091, .words = "It fits in here.", .followUps = {3094}, .hooked = true},
               {.id = 3094, .words = "Something came out.", .hooked = true},
           },
           0xA0042,
           "disc"},
          // 3103 plays the scene that brings the group in its first state.
          {kNiche,
           nullptr,
           kStoryUseWith,
           {
               {.id = 3101, .words = "This goes in too.", .followUps = {3103}, .hooked = true},
               {.id = 3103, .words = "Who is there?", .hooked = true},
           },
           0xA0003,
           "rod"},
          // The group, used, bows and takes the hero along.
          {0x100021,
           "group",
           kStoryUse,
           {
               {.id = 3081, .words = "Take me with you.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
