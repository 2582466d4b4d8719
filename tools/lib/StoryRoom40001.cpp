// Room 0x40001's conversations that move its story on: the right
// character's talk raises the conditions of the switch of its lines, the
// left character's talk asks it into its second state.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kRight = 0x1001C1;
constexpr uint32_t kLeft = 0x1001C3;
constexpr uint32_t kRightSpeaks = 0x21005;
constexpr uint32_t kLeftSpeaks = 0x21012;

}  // namespace

StoryRoom StoryRoom40001() {
  return {
      0x40001,
      {
          {kRight,
           "tower keeper",
           kStoryTalk,
           {
               {16501, kRightSpeaks, "Ask, then.", {16502, 16503, 16504, 16505}},
               {16502, 0, "Who built this?", {}, {0x10000B}},
               {16503, 0, "Who lives here?", {}, {0x10000C}},
               {16504, 0, "What is up there?", {}, {0x10000D}},
               {16505, 0, "Why the bell?", {}, {0x10000E}},
           }},
          {kLeft,
           "watcher",
           kStoryTalk,
           {
               {16511, kLeftSpeaks, "Hm?", {16512}},
               {16512, 0, "You may rest now.", {}, {0x100008}},
           }},
      },
  };
}

}  // namespace tools
