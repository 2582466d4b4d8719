#include "tools/lib/TestDataSet.h"

#include <filesystem>
#include <vector>

#include "platform/Secrets.h"
#include "tools/lib/GameScreenPictures.h"
#include "tools/lib/HeroArchive.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ProgramFolder.h"
#include "tools/lib/TestDataCutscenes.h"
#include "tools/lib/TestSounds.h"

namespace tools {
namespace {

constexpr uint32_t kDoor = 0x20A01;
constexpr uint32_t kOldMan = 0xE0701;
constexpr uint32_t kKey = 0xA0001;

// Directive codes: 0 a character speaks, 2 the hero with talk variant 0.
constexpr uint8_t kCharacter = 0;
constexpr uint8_t kHero = 2;

// Icons for items, enough for two pages of the inventory bar.
constexpr int kItemIcons = 20;

// Each cutscene's soundtrack: a tone of 1.5 s.
constexpr uint32_t kSoundtrackFrames = 33075;

// VoiceId of "<speaker>_L05_<number>".
constexpr uint32_t HeroVoice(uint32_t number) { return 1u << 24 | 5u << 16 | number; }

}  // namespace

TextTables TestDataTexts() {
  TextTables t;
  t.names = {
      {kDoor, {"door", "open door"}, 0},
      {kOldMan, {"old man"}, 0},
      {kKey, {"key"}, 0},
  };
  t.links = {
      {1, kDoor, {100}, "Look at", ""},   {2, kDoor, {101}, "Talk to", ""},
      {3, kDoor, {102, 103}, "Open", ""}, {1, kOldMan, {110}, "Look at", ""},
      {2, kOldMan, {200}, "Talk to", ""}, {kKey, kDoor, {104}, "Use", "with"},
  };
  t.texts = {
      {.id = 100,
       .text = "A sturdy wooden door.",
       .voice = "HERO_L05_0001",
       .directives = {{kHero, 0}}},
      {.id = 101,
       .text = "Hello, door?|No answer.",
       .voice = "HERO_L05_0002",
       .directives = {{kHero, 0}, {kHero, 0}}},
      {.id = 102, .text = "It is locked.", .directives = {{kHero, 0}}},
      {.id = 103, .text = "It is open now.", .directives = {{kHero, 0}}},
      {.id = 104,
       .text = "The key turns.",
       .directives = {{kHero, 0}},
       .variableEffects = {{0x50001, 1}},
       .textEffects = {{102, 0}},
       .effectObject = kDoor,
       .effectState = 1},
      {.id = 110, .text = "An old man.", .directives = {{kHero, 0}}},
      {.id = 200,
       .followUps = {201, 202},
       .text = "Good day!",
       .red = 0x80,
       .green = 0xC0,
       .blue = 0xFF,
       .directives = {{kCharacter, kOldMan}}},
      {.id = 201, .followUps = {203}, .text = "Who are you?", .directives = {{kHero, 0}}},
      {.id = 202, .text = "Goodbye.", .directives = {{kHero, 0}}},
      {.id = 203,
       .followUps = {201},
       .text = "I keep this door.",
       .red = 0x80,
       .green = 0xC0,
       .blue = 0xFF,
       .directives = {{kCharacter, kOldMan}}},
  };
  return t;
}

std::vector<VoiceEntry> TestDataVoices() {
  // Short tones of different lengths, one for each spoken line.
  auto tone = [](uint32_t frames) { return MakeMp3(22050, {{true, frames}}); };
  std::vector<VoiceEntry> voices = {
      {HeroVoice(1), {tone(3300)}},
      {HeroVoice(2), {tone(2200), tone(4400)}},
  };
  for (const VoiceEntry& voice : voices) {
    for (const auto& recording : voice.recordings) {
      if (recording.empty()) return {};
    }
  }
  return voices;
}

bool WriteTestDataSet(const std::string& dir) {
  // 43 archives: placeholders PW00 to PW42, of which the hero archive PW38,
  // the interface archive PW39, the item archive PW40, the text archive PW41
  // and the music archive PW42 are real, and the speech archive PW43 and the cutscene archive PW44
  // in place of the room archives PW36 and PW37, which no room of the set
  // uses.
  if (!WritePlaceholderArchives(dir, std::vector<uint64_t>(43, 64))) return false;
  const std::filesystem::path resources = std::filesystem::path(dir) / "Resources";
  std::error_code error;
  for (const char* unused : {"PW36.mrf", "PW37.mrf"}) {
    std::filesystem::remove(resources / unused, error);
    if (error) return false;
  }
  TextArchiveKey key;
  if (!GetTextArchiveKey(key)) return false;
  const bool texts = WriteTextArchive((resources / "PW41.mrf").string(), TestDataTexts(),
                                      reinterpret_cast<const uint8_t*>(key.keyText), key.iv);
  ClearTextArchiveKey(key);
  const std::vector<VoiceEntry> voices = TestDataVoices();
  return texts && !voices.empty() &&
         WriteSpeechArchive((resources / "PW43.mrf").string(), voices) &&
         WriteHeroArchive((resources / "PW38.mrf").string()) &&
         WriteInterfaceArchive((resources / "PW39.mrf").string()) &&
         WriteItemArchive((resources / "PW40.mrf").string(), kItemIcons) &&
         WriteCutsceneArchives(resources.string(), kSoundtrackFrames);
}

}  // namespace tools
