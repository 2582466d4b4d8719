// Room 0x2000B's scene, which the room plays without the player: the room
// says the first text of each stretch, the stretch's texts follow each
// other, and the last text of a stretch asks the room for the next one
// (0x290004 to 0x290008) or ends the scene (0x290003), which also tells
// room 0x20008 that the opening is over.
#include <string>

#include "tools/lib/StoryManifest.h"

namespace tools {

namespace {

// The groups that speak, and the clip of each that speaks.
constexpr uint32_t kElder2000B = 0x1004A1;
constexpr uint32_t kSon2000B = 0x1004A6;
constexpr uint32_t kMother2000B = 0x1004A2;
constexpr uint32_t kLate2000B = 0x1004AA;
constexpr uint32_t kElderSpeaks2000B = 0x2241A;
constexpr uint32_t kSonSpeaks2000B = 0x2242D;
constexpr uint32_t kMotherSpeaks2000B = 0x22410;
constexpr uint32_t kLateSpeaks2000B = 0x2240C;

// A text of the scene; `hooked` where the room plays an animation around
// it.
StoryText Scene2000B(uint32_t id, uint32_t speaker, const char* words, bool hooked,
                     std::vector<uint32_t> followUps = {}, std::vector<uint32_t> raises = {}) {
  return {.id = id,
          .speaker = speaker,
          .words = words,
          .followUps = std::move(followUps),
          .raises = std::move(raises),
          .hooked = hooked,
          .voice = "SPEAKER04_L11_" + std::to_string(id % 10000)};
}

}  // namespace

StoryRoom StoryRoom2000B() {
  return {
      0x2000B,
      {
          {kElder2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37001, kElderSpeaks2000B, "So you are leaving.", true, {}, {0x290004})}},
          {kSon2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37017, kSonSpeaks2000B, "We are.|By the morning boat.", true, {},
                       {0x290005})}},
          {kElder2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37018, kElderSpeaks2000B, "Then listen.", false, {37029}),
            Scene2000B(37029, kMotherSpeaks2000B, "Someone is coming.", true, {}, {0x290008})}},
          {kLate2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37030, kLateSpeaks2000B, "Did I miss anything?", false, {37031}),
            Scene2000B(37031, kMotherSpeaks2000B, "Only the best part.", true)}},
          // Said after line 37031 by that line's hook.
          {kMother2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37032, kMotherSpeaks2000B, "Tell them.", false, {}, {0x290006})}},
          {kElder2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37048, kElderSpeaks2000B, "Farewell, then.", true, {}, {0x290007})}},
          {kLate2000B,
           nullptr,
           kStorySaid,
           {Scene2000B(37049, kLateSpeaks2000B, "Wait for me!", false, {37054}),
            Scene2000B(37054, kLateSpeaks2000B, "I am coming too.", true, {}, {0x290003})}},
      },
  };
}

}  // namespace tools
