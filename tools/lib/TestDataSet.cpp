#include "tools/lib/TestDataSet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "platform/Secrets.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/HeroArchive.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestSounds.h"

namespace tools {
namespace {

constexpr uint32_t kDoor = 0x20A01;
constexpr uint32_t kOldMan = 0xE0701;
constexpr uint32_t kKey = 0xA0001;

// Directive codes: 0 a character speaks, 2 the hero with talk variant 0.
constexpr uint8_t kCharacter = 0;
constexpr uint8_t kHero = 2;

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

namespace {

namespace fs = std::filesystem;

constexpr int kArchiveCount = 45;
constexpr int kHeroArchive = 38;
constexpr int kInterface = 39;
constexpr int kTexts = 41;
constexpr int kMusic = 42;
constexpr int kSpeech = 43;
constexpr int kCutscenes = 44;
// The game counts the archives below this size; the music and speech
// archives are the two that are larger.
constexpr size_t kSizeLimit = 3500000;
constexpr uint32_t kPaddingEntry = 0x7FFFFFFF;

// The cached archives are written plainly: they need no atomic write.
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

bool WriteSpeech(const fs::path& path) {
  const std::vector<VoiceEntry> voices = TestDataVoices();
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
  ManifestWriter writer;
  for (int n = 0; n < kArchiveCount; ++n) {
    const fs::path path = resources / ArchiveName(n);
    if (n == kTexts) continue;
    if (n == kHeroArchive) {
      if (!WriteHeroArchive(path.string())) return false;
      continue;
    }
    if (n == kSpeech) {
      if (!WriteSpeech(path)) return false;
      continue;
    }
    ArchiveWriter archive;
    if (n == kInterface) AddInterfaceEntries(archive);
    if (n == kCutscenes) AddSplashEntries(archive);
    for (const ManifestEntry& entry : entries[n]) {
      if (!writer.Add(archive, entry)) return false;
    }
    if (n == kMusic) PadBeyondLimit(archive);
    if (!WriteFile(path, archive.Build())) return false;
  }
  return true;
}

constexpr char kComplete[] = "complete";

// The archives are written once per process into a folder of their own, or
// taken from the build's copy, and copied from there: many tests ask for the
// set.
class ArchiveCache {
 public:
  ~ArchiveCache() {
    std::error_code error;
    if (m_owned && !m_folder.empty()) fs::remove_all(m_folder, error);
  }

  bool CopyTo(const fs::path& resources) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_folder.empty() && !Fill()) return false;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(m_folder, error)) {
      if (file.path().filename() == kComplete) continue;
      fs::copy_file(file.path(), resources / file.path().filename(),
                    fs::copy_options::overwrite_existing, error);
      if (error) return false;
    }
    return !error;
  }

 private:
  bool Fill() {
    std::error_code error;
#ifdef PEMBLET_TESTDATA_CACHE
    if (fs::exists(fs::path(PEMBLET_TESTDATA_CACHE) / kComplete, error)) {
      m_folder = PEMBLET_TESTDATA_CACHE;
      m_owned = false;
      return true;
    }
#endif
    const fs::path base = fs::temp_directory_path(error);
    std::random_device random;
    fs::path folder;
    do {
      folder = base / ("pemblet-testdata-" + std::to_string(random()));
    } while (!fs::create_directory(folder, error) && !error);
    if (error || !WriteArchives(folder)) {
      fs::remove_all(folder, error);
      return false;
    }
    m_folder = folder;
    return true;
  }

  std::mutex m_mutex;
  fs::path m_folder;
  bool m_owned = true;
};

}  // namespace

bool WriteTestDataArchives(const std::string& folder) {
  std::error_code error;
  fs::remove(fs::path(folder) / kComplete, error);
  fs::create_directories(folder, error);
  return !error && WriteArchives(folder) && WriteFile(fs::path(folder) / kComplete, {});
}

bool WriteTestDataSet(const std::string& dir) {
  static ArchiveCache cache;
  const fs::path resources = fs::path(dir) / "Resources";
  std::error_code error;
  fs::create_directories(resources, error);
  if (error || !cache.CopyTo(resources)) return false;
  TextArchiveKey key;
  if (!GetTextArchiveKey(key)) return false;
  const bool texts = WriteTextArchive((resources / ArchiveName(kTexts)).string(), TestDataTexts(),
                                      reinterpret_cast<const uint8_t*>(key.keyText), key.iv);
  ClearTextArchiveKey(key);
  return texts;
}

}  // namespace tools
