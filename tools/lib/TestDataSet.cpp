#include "tools/lib/TestDataSet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/Secrets.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/GameScreenPictures.h"
#include "tools/lib/HeroArchive.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/StoryManifest.h"
#include "tools/lib/TestDataCutscenes.h"
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestSounds.h"

namespace tools {
namespace {

constexpr uint32_t kOldMan = 0xE0701;

// Directive codes: 0 a character speaks, 2 the hero with talk variant 0;
// 1 and 6 the same with the room's line hooks.
constexpr uint8_t kCharacter = 0;
constexpr uint8_t kHero = 2;
constexpr uint8_t kCharacterHooked = 1;
constexpr uint8_t kHeroHooked = 6;

// Icons for items, enough for two pages of the inventory bar.
constexpr int kItemIcons = 20;

// Each cutscene's soundtrack: a tone of 1.5 s.
constexpr uint32_t kSoundtrackFrames = 33075;

// VoiceId of "<speaker>_L05_<number>".
constexpr uint32_t HeroVoice(uint32_t number) { return 1u << 24 | 5u << 16 | number; }

}  // namespace

TextRecord RoomText(uint32_t id, int lines, uint32_t speaker, bool hooked, bool enabled,
                    const char* voice) {
  TextRecord text{.id = id, .enabled = uint8_t(enabled ? 1 : 0), .voice = voice};
  const DirectiveRecord directive =
      speaker == 0 ? DirectiveRecord{hooked ? kHeroHooked : kHero, 0}
                   : DirectiveRecord{hooked ? kCharacterHooked : kCharacter, speaker};
  for (int line = 1; line <= lines; ++line) {
    if (line > 1) text.text += "|";
    text.text += "Line " + std::to_string(line) + " of " + std::to_string(id);
    text.directives.push_back(directive);
  }
  return text;
}

std::vector<DirectiveRecord> LineDirectives(const std::string& text, uint8_t code, uint32_t value) {
  const auto lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '|'));
  return std::vector<DirectiveRecord>(lines, DirectiveRecord{code, value});
}

TextTables TestDataTexts() {
  TextTables t;
  t.names = {
      {kTestDataDoor, {"door", "open door"}, 0},
      {kOldMan, {"old man"}, 0},
      {kTestDataKey, {"key"}, 0},
  };
  t.links = {
      {1, kTestDataDoor, {100}, "Look at", ""},
      {2, kTestDataDoor, {101}, "Talk to", ""},
      {3, kTestDataDoor, {102, 103}, "Open", ""},
      {1, kOldMan, {110}, "Look at", ""},
      {2, kOldMan, {200}, "Talk to", ""},
      {kTestDataKey, kTestDataDoor, {104}, "Use", "with"},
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
       .effectObject = kTestDataDoor,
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
  for (auto* room :
       {&Room20001Texts, &Room20002Texts, &Room20006Texts, &Room20009Texts, &Room2000ATexts,
        &Room80002Texts, &Room20003Texts, &Room20005Texts, &Room20004Texts, &Room400001Texts,
        &Room400003Texts, &Room400005Texts, &Room400006Texts, &Room800005Texts, &Room800004Texts,
        &Room800006Texts, &Room400002Texts}) {
    TextTables tables = room();
    for (TextRecord& text : tables.texts) t.texts.push_back(std::move(text));
    for (ObjectNameRecord& name : tables.names) t.names.push_back(std::move(name));
    for (LinkRecord& link : tables.links) t.links.push_back(std::move(link));
  }
  for (auto* room :
       {&Room20007Texts, &Room20008Texts, &Room10001Texts, &Room10002Texts, &Room80001Texts,
        &Room80003Texts, &Room40001Texts, &Room100002Texts, &Room200001Texts, &Room10003Texts,
        &Room10004Texts, &CountdownTexts, &Room400004Texts, &Room800003Texts, &Room800001Texts,
        &Room800002Texts, &Room1000001Texts}) {
    for (TextRecord& text : room()) t.texts.push_back(std::move(text));
  }
  // The conversations that move the story on, after the rooms' own links:
  // a link's responses add to those of the same verb.
  TextTables story = StoryTexts();
  for (TextRecord& text : story.texts) t.texts.push_back(std::move(text));
  for (ObjectNameRecord& name : story.names) t.names.push_back(std::move(name));
  for (LinkRecord& link : story.links) t.links.push_back(std::move(link));
  return t;
}

std::vector<VoiceEntry> TestDataVoices() {
  // Short tones of different lengths, one for each spoken line, encoded
  // side by side.
  auto tone = [](uint32_t frames) {
    return std::async(std::launch::async, [frames] { return MakeMp3(22050, {{true, frames}}); });
  };
  auto first = tone(3300);
  auto second = tone(2200);
  auto third = tone(4400);
  // The line a new game's arrival says: louder than any other sound of the
  // set, so that a run of the program can tell it apart on the sound
  // device.
  auto arrival = std::async(std::launch::async, [] {
    return MakeMp3(22050, {{true, kArrivalVoiceFrames, kArrivalVoiceLevel}});
  });
  std::vector<VoiceEntry> voices = {
      {HeroVoice(1), {first.get()}},
      {HeroVoice(2), {second.get(), third.get()}},
      {HeroVoice(2001), {arrival.get()}},
  };
  for (const VoiceEntry& voice : voices) {
    for (const auto& recording : voice.recordings) {
      if (recording.empty()) return {};
    }
  }
  return voices;
}

namespace {

namespace fs = std::filesystem;

constexpr int kArchiveCount = 45;
constexpr int kHeroArchive = 38;
constexpr int kItems = 40;
constexpr int kTexts = 41;
constexpr int kMusic = 42;
constexpr int kSpeech = 43;
constexpr int kCutscenes = 44;
// The game counts the archives below this size; the music and speech
// archives are the two that are larger.
constexpr size_t kSizeLimit = 3500000;
constexpr uint32_t kPaddingEntry = 0x7FFFFFFF;

// The set's archives are written plainly: they need no atomic write.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file.good();
}

std::string ArchiveName(int n) {
  char name[32];
  std::snprintf(name, sizeof(name), "PW%02d.mrf", n);
  return name;
}

// An entry that nothing loads, making the archive as large as the real one.
void PadBeyondLimit(ArchiveWriter& archive) {
  const size_t size = archive.Build().size();
  if (size <= kSizeLimit) {
    archive.AddEntry(kPaddingEntry, 0, {RawPart(std::vector<uint8_t>(kSizeLimit - size + 16))});
  }
}

bool WriteSpeech(const fs::path& path, const std::vector<VoiceEntry>& voices) {
  if (voices.empty()) return false;
  std::vector<uint8_t> bytes = SpeechArchive(voices);
  if (bytes.size() <= kSizeLimit) {
    std::vector<VoiceEntry> padded = voices;
    padded.push_back({kPaddingEntry, {std::vector<uint8_t>(kSizeLimit - bytes.size() + 16)}});
    bytes = SpeechArchive(padded);
  }
  return WriteFile(path, bytes);
}

// Every archive but the text archive, which depends on the key in force.
bool WriteArchives(const fs::path& resources) {
  std::map<int, std::vector<ManifestEntry>> entries;
  for (ArchiveManifest& manifest : AllManifests()) {
    auto& list = entries[manifest.archive];
    list.insert(list.end(), manifest.entries.begin(), manifest.entries.end());
  }
  // The sounds are encoded by an outside program: all at once.
  auto voices = std::async(std::launch::async, TestDataVoices);
  ManifestWriter writer;
  for (const auto& [n, list] : entries) writer.Prepare(list);
  for (int n = 0; n < kArchiveCount; ++n) {
    const fs::path path = resources / ArchiveName(n);
    if (n == kTexts) continue;
    if (n == kHeroArchive) {
      if (!WriteHeroArchive(path.string())) return false;
      continue;
    }
    if (n == kSpeech) {
      if (!WriteSpeech(path, voices.get())) return false;
      continue;
    }
    ArchiveWriter archive;
    if (n == kInterfaceArchive) AddInterfaceEntries(archive);
    if (n == kItems) AddItemIcons(archive, kItemIcons);
    if (n == kCutscenes) {
      AddSplashEntries(archive);
      AddCutscenePictures(archive);
      if (!AddCutsceneSoundtracks(archive, kSoundtrackFrames)) return false;
    }
    if (n == kMusic && !AddMusicSoundtrack(archive, kSoundtrackFrames)) return false;
    for (const ManifestEntry& entry : entries[n]) {
      if (!writer.Add(archive, entry)) return false;
    }
    if (n == kMusic) PadBeyondLimit(archive);
    if (!WriteFile(path, archive.Build())) return false;
  }
  return true;
}

}  // namespace

bool WriteTestDataSet(const std::string& dir) {
  const fs::path resources = fs::path(dir) / "Resources";
  std::error_code error;
  fs::create_directories(resources, error);
  if (error || !WriteArchives(resources)) return false;
  TextArchiveKey key;
  if (!GetTextArchiveKey(key)) return false;
  const bool texts = WriteTextArchive((resources / ArchiveName(kTexts)).string(), TestDataTexts(),
                                      reinterpret_cast<const uint8_t*>(key.keyText), key.iv);
  ClearTextArchiveKey(key);
  return texts;
}

}  // namespace tools
