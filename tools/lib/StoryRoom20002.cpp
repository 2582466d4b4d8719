// Room 0x20002's conversations that move its story on. Once the character
// is free again the room reacts: the giver listens on another clip and the
// hero answers, or goes; the other character the same. The giver stands
// hidden behind the picture it hands over: using the picture calls it out,
// and the room gives the picture before the hero's line 7100; the hero's
// thanks after it (7110) sends the giver off and shows the hero again.
// Once the giver listens, the hero can go on (7102); the giver gestures
// through that line as through the hero's answer 7101. Neither the
// sitter nor the other character can be tapped: each is talked to through
// the hotspot over its place. The sitter has the hero sit with it through
// his line 7067, after which the room brings the other character out. That
// one tells its story with a gesture or a pause at each line, and, sent
// off, goes back in (line 7082). Two places of the room have the hero say a
// line: the basin, with a gesture at it (7065), and the nook on the right,
// where a clip plays in his place (7050).
#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

constexpr uint32_t kGift = 0x105A2;
constexpr uint32_t kSitterPlace = 0xE060C;
constexpr uint32_t kOtherPlace = 0xE0609;
constexpr uint32_t kGiverSpeaks = 0x2071B;
constexpr uint32_t kSitterClip = 0x20716;
constexpr uint32_t kOtherSpeaks = 0x2070E;
constexpr uint32_t kGiftTakenBefore = 7100;
constexpr uint32_t kSatWith = 7067;
constexpr uint32_t kOtherTalk = 7911;
constexpr uint32_t kGoesBackIn = 7082;
constexpr uint32_t kGiverGoes = 7110;
constexpr uint32_t kGoesOn = 7102;
constexpr uint32_t kBasin = 0x20707;
constexpr uint32_t kNook = 0xE060A;

}  // namespace

StoryRoom StoryRoom20002() {
  return {
      0x20002,
      {
          {kGift,
           "gift",
           kStoryUse,
           {
               {7901, kGiverSpeaks, "Something for you?", {7902, 7903, 7904, 7905}},
               // Once the giver has listened, the hero may go on.
               {7902, 0, "Tell me more.", {}, {0x7000A}, {}, {7905}},
               {7903, 0, "You may go.", {}, {0x7000B}},
               {7904, 0, "Give it to me.", {kGiftTakenBefore}},
               {7905, 0, "Go on.", {kGoesOn}, {}, {}, {}, false},
               {.id = kGoesOn, .words = "There is more to it.", .hooked = true},
               {.id = kGiftTakenBefore,
                .words = "For me?",
                .followUps = {kGiverGoes},
                .hooked = true},
               {.id = kGiverGoes, .words = "Thank you.", .hooked = true},
           }},
          {kOtherPlace,
           "other",
           kStoryTalk,
           {
               // Off until the hero sits with the sitter, whose talk ends with the
               // room bringing the character out.
               {7911, kOtherSpeaks, "Well?", {7912, 7913, 7914}, {}, {}, {}, false},
               // It goes back in before the room takes it away.
               {7912, 0, "Off with you.", {kGoesBackIn}, {0x7000C}},
               {7913, 0, "Listen.", {}, {0x7000D}},
               // Its story, with a gesture or a pause at each line.
               {7914, 0, "Who are you?", {7070}},
               {.id = 7070,
                .speaker = kOtherSpeaks,
                .words = "Nobody much.",
                .followUps = {7071},
                .hooked = true},
               {.id = 7071, .words = "From here?", .followUps = {7072}, .hooked = true},
               {.id = 7072,
                .speaker = kOtherSpeaks,
                .words = "From below.",
                .followUps = {7073},
                .hooked = true},
               {.id = 7073, .words = "Why come up?", .followUps = {7074}, .hooked = true},
               {.id = 7074,
                .speaker = kOtherSpeaks,
                .words = "To watch.",
                .followUps = {7075},
                .hooked = true},
               {.id = 7075, .words = "Watch what?", .followUps = {7077}, .hooked = true},
               {.id = 7077,
                .speaker = kOtherSpeaks,
                .words = "Her.",
                .followUps = {7078},
                .hooked = true},
               {.id = 7078, .words = "And then?", .followUps = {7079}, .hooked = true},
               {.id = 7079, .speaker = kOtherSpeaks, .words = "Then nothing.", .hooked = true},
               {.id = kGoesBackIn, .speaker = kOtherSpeaks, .words = "Fine.", .hooked = true},
           }},
          {kSitterPlace,
           "sitter",
           kStoryTalk,
           {
               {7921, kSitterClip, "Sit with me.", {7922, 7923}},
               {7922, 0, "For a while.", {kSatWith}, {}, {}, {kOtherTalk}},
               {7923, 0, "Not now.", {}},
           }},
          {kBasin,
           "basin",
           kStoryUse,
           {
               {.id = 7065, .words = "Nothing in it.", .hooked = true},
           }},
          {kNook,
           "nook",
           kStoryUse,
           {
               {.id = 7050, .words = "Let me see up there.", .hooked = true},
           }},
      },
  };
}

}  // namespace tools
