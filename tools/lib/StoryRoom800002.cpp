// Room 0x800002's conversations that move its story on: the talk with the
// character 0x1003C5 asks for one of its two looks, which the room applies
// once the character is free; and the two conversations the room stages
// when room 0x800006 sends the hero, which run from their first line to
// the last, whose hooks send him on (to room 0x800006 after 38020, to room
// 0x800003 after 38039).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kCharacter5 = 0x1003C5;
constexpr uint32_t kCharacter5Speaks = 0x21D51;
constexpr uint32_t kCharacter6 = 0x1003C6;

}  // namespace

StoryRoom StoryRoom800002() {
  return {0x800002,
          {
              {kCharacter5,
               "tailor",
               kStoryTalk,
               {
                   {29900, kCharacter5Speaks, "Something new to wear?", {29901, 29902}},
                   {29901, 0, "The first one, please.", {}, {0x1E000E}},
                   {29902, 0, "The other one.", {}, {0x1E000F}},
               }},
              {kCharacter6,
               nullptr,
               kStorySaid,
               {
                   {.id = 38001, .words = "We are all here.", .followUps = {38020}, .hooked = true},
                   {.id = 38020, .words = "Then go back.", .hooked = true},
               }},
              {kCharacter6,
               nullptr,
               kStorySaid,
               {
                   {.id = 38022, .words = "Once more.", .followUps = {38039}, .hooked = true},
                   {.id = 38039, .words = "Now it is time.", .hooked = true},
               }},
          }};
}

}  // namespace tools
