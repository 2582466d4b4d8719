// Room 0x20005's conversations that move its story on: the first
// character's answers switch texts on once the talk is over, one of them
// with the room's news.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kFirst = 0x100101;
constexpr uint32_t kFirstSpeaks = 0x20A0A;

}  // namespace

StoryRoom StoryRoom20005() {
  return {
      0x20005,
      {
          {kFirst,
           "first",
           kStoryTalk,
           {
               {10801, kFirstSpeaks, "What now?", {10802, 10803, 10804}},
               {10802, 0, "Any news?", {}, {0xA0008}},
               {10803, 0, "What else?", {}, {0xA0009}},
               {10804, 0, "And you?", {}, {0xA000A}},
           }},
      },
  };
}

}  // namespace tools
