// Room 0x20002's conversations that move its story on. Once the character
// is free again the room reacts: the giver listens on another clip and the
// hero answers, or goes; the other character the same. The giver stands
// hidden behind the picture it hands over: using the picture calls it out,
// and the room gives the picture before the hero's line 7100.
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kGift = 0x105A2;
constexpr uint32_t kOther = 0x1000A6;
constexpr uint32_t kGiverSpeaks = 0x2071B;
constexpr uint32_t kOtherSpeaks = 0x2070E;
constexpr uint32_t kGiftTakenBefore = 7100;

}  // namespace

StoryRoom StoryRoom20002() {
  return {
      0x20002,
      {
          {kGift,
           "gift",
           kStoryUse,
           {
               {7901, kGiverSpeaks, "Something for you?", {7902, 7903, 7904}},
               {7902, 0, "Tell me more.", {}, {0x7000A}},
               {7903, 0, "You may go.", {}, {0x7000B}},
               {7904, 0, "Give it to me.", {kGiftTakenBefore}},
           }},
          {kOther,
           "other",
           kStoryTalk,
           {
               {7911, kOtherSpeaks, "Well?", {7912, 7913}},
               {7912, 0, "Off with you.", {}, {0x7000C}},
               {7913, 0, "Listen.", {}, {0x7000D}},
           }},
      },
  };
}

}  // namespace tools
