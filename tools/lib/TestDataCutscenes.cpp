/*
 * Builds the test data's cutscene archive (PW44) and music archive (PW42): the splash entries, one
 * flat-coloured bitmap for each cutscene picture, and an MP3 tone under every soundtrack entry.
 * CutscenePictureEntries expands the kPictures runs into a sorted list without duplicates. Each
 * picture's size and colour depend only on its entry number. Soundtracks of the same length share
 * one cached tone. WriteCutsceneArchives fills both archives before it writes either, and returns
 * false if the tone cannot be encoded or a write fails.
 */
#include "tools/lib/TestDataCutscenes.h"

#include <filesystem>
#include <map>
#include <set>

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/PictureParts.h"
#include "tools/lib/TestSounds.h"

namespace tools {
namespace {

// Per cutscene: its pictures, entry base + 0 .. count - 1, and, for the
// first cutscene, the picture its first slot takes instead of base + 0.
struct PictureRun {
  uint32_t base;
  int count;
  uint32_t firstInstead;
};

constexpr PictureRun kPictures[] = {
    {0x4E000, 28, 0x4E800},  // 0x400001
    {0x4E100, 7, 0},         // 0x400002
    {0x4E200, 3, 0},         // 0x400003
    {0x4E300, 15, 0},        // 0x400004
    {0x4E400, 5, 0},         // 0x400005
    {0x4E500, 4, 0},         // 0x400006
    {0x4E600, 11, 0},        // 0x400007
    {0x4E700, 2, 0},         // 0x400008
    {0x4E800, 7, 0},         // 0x400009
    {0x4E900, 3, 0},         // 0x40000A
    {0x4EA00, 6, 0},         // 0x40000B
};

constexpr uint32_t kCutsceneSoundtracks[] = {0x200E000, 0x200E001, 0x200E002, 0x200E003, 0x200E004,
                                             0x200E005, 0x200E006, 0x200E007, 0x200E009, 0x200E00A};

// Every run's base ends in 00 and every count is below 256, so this holds only for each run's slot
// 0 (and for 0x4E800). An entry such as 0x4E001 gets the 40 x 30 patch.
bool IsFirstPicture(uint32_t entry) { return (entry & 0xFF) == 0; }

const std::vector<uint8_t>& Soundtrack(uint32_t frames) {
  // Keyed by frame count and kept for the life of the process, so the cutscene and music archives
  // reuse the same bytes. An empty result is cached too, and later calls return it without
  // encoding again.
  static std::map<uint32_t, std::vector<uint8_t>> made;
  auto it = made.find(frames);
  if (it == made.end()) it = made.emplace(frames, MakeMp3(22050, {{true, frames}})).first;
  return it->second;
}

}  // namespace

std::vector<uint32_t> CutscenePictureEntries() {
  std::set<uint32_t> entries;
  for (const PictureRun& run : kPictures) {
    for (int k = 0; k < run.count; ++k) {
      // Slot 0 takes firstInstead only when that value is nonzero. For run 0x4E000 with count 28
      // this gives 0x4E800 and 0x4E001 through 0x4E01B.
      entries.insert(k == 0 && run.firstInstead != 0 ? run.firstInstead : run.base + k);
    }
  }
  return {entries.begin(), entries.end()};
}

int CutscenePictureWidth(uint32_t entry) { return IsFirstPicture(entry) ? 320 : 40; }

int CutscenePictureHeight(uint32_t entry) { return IsFirstPicture(entry) ? 240 : 30; }

uint16_t CutscenePictureColour(uint32_t entry) {
  // Spread the low bits over the three channels; never the colour key.
  const uint32_t n = entry & 0xFFF;
  // For entry 0x4E001: n is 1, 1 * 0x9E37 = 0x9E37, and shifting right by 3 gives 0x13C6. Entry
  // 0x4E000 gives 0.
  const auto colour = static_cast<uint16_t>(((n * 0x9E37u) >> 3) & 0xFFFF);
  return colour == 0xF81F ? uint16_t(0xF81E) : colour;
}

void AddCutscenePictures(ArchiveWriter& cutscenes) {
  for (const uint32_t entry : CutscenePictureEntries()) {
    const int w = CutscenePictureWidth(entry);
    const int h = CutscenePictureHeight(entry);
    const uint16_t colour = CutscenePictureColour(entry);
    cutscenes.AddEntry(entry, 1,
                       {BitmapPart(static_cast<uint16_t>(w), static_cast<uint16_t>(h), 16,
                                   Pixels(w, h, [&](int, int) { return colour; }))});
  }
}

bool AddCutsceneSoundtracks(ArchiveWriter& cutscenes, uint32_t soundtrackFrames) {
  // Zero frames adds no soundtrack entries and still counts as success.
  if (soundtrackFrames == 0) return true;
  const std::vector<uint8_t>& tone = Soundtrack(soundtrackFrames);
  if (tone.empty()) return false;
  for (const uint32_t entry : kCutsceneSoundtracks) cutscenes.AddEntry(entry, 0, {Mp3Part(tone)});
  return true;
}

bool AddMusicSoundtrack(ArchiveWriter& music, uint32_t soundtrackFrames) {
  if (soundtrackFrames == 0) return true;
  const std::vector<uint8_t>& tone = Soundtrack(soundtrackFrames);
  if (tone.empty()) return false;
  music.AddEntry(kMusicSoundtrackEntry, 0, {Mp3Part(tone)});
  return true;
}

bool WriteCutsceneArchives(const std::string& resourceDir, uint32_t soundtrackFrames) {
  ArchiveWriter cutscenes;
  // Both archives are filled before anything is written, so a tone that fails to encode leaves no
  // file on disk.
  AddSplashEntries(cutscenes);
  AddCutscenePictures(cutscenes);
  ArchiveWriter music;
  if (!AddCutsceneSoundtracks(cutscenes, soundtrackFrames) ||
      !AddMusicSoundtrack(music, soundtrackFrames)) {
    return false;
  }
  const std::filesystem::path dir(resourceDir);
  // The && stops at the first failure: if PW44 fails to write, PW42 is not attempted.
  return cutscenes.Write((dir / "PW44.mrf").string()) && music.Write((dir / "PW42.mrf").string());
}

}  // namespace tools
