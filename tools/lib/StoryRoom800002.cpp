// Room 0x800002's conversations that move its story on: the talk with the
// character 0x1003C5 asks for one of its two looks, which the room applies
// once the character is free.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kCharacter5 = 0x1003C5;
constexpr uint32_t kCharacter5Speaks = 0x21D51;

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
          }};
}

}  // namespace tools
