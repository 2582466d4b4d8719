#include "tools/lib/HeroArchive.h"

#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/PictureParts.h"

namespace tools {

namespace {

// The hero's clip entries: per state its first entry and how many facings
// follow (five from 180, or four from 135).
struct ClipRange {
  uint32_t first;
  uint32_t count;
};
constexpr ClipRange kClipRanges[] = {
    {0x80001, 5},
    {0x80006, 5},
    {0x8000B, 5},
    {0x80011, 5},
    {0x80016, 5},
    {0x8001B, 5},
    {0x80021, 5},
    {0x80026, 5},
    {0x8002C, 4},
    {0x80032, 4},
    {0x80036, 5},
    {0x8003B, 5},
    {0x80041, 5},
    {0x80046, 5},
    {0x8004C, 4},
    {0x80050, 5},
    // The four pause states, four entries for each of the five facings.
    {0x80058, 20},
};
constexpr uint32_t kWalkFirst = 0x8000B;
constexpr uint32_t kWalkLast = 0x8000F;

constexpr uint32_t kFootstepsA = 0x80FF01;
constexpr uint32_t kFootstepsB = 0x80FF11;
constexpr uint32_t kMaterials = 7;

// A strip of frames whose offsets put the middle of each frame's bottom edge
// on the hero's anchor, so that the picture stands on the floor at the
// hero's position at any scale.
void AddHeroStrip(ArchiveWriter& archive, uint32_t id, int frames, uint16_t colour) {
  std::vector<FrameRecord> records = Strip(frames, kHeroFrameWidth, kHeroFrameHeight);
  for (FrameRecord& record : records) {
    record.x = kHeroAnchorX - kHeroFrameWidth / 2;
    record.y = kHeroAnchorY - kHeroFrameHeight;
  }
  const int width = frames * kHeroFrameWidth;
  archive.AddEntry(
      id, 1,
      {BitmapPart(static_cast<uint16_t>(width), kHeroFrameHeight, 16,
                  Pixels(width, kHeroFrameHeight, [colour](int, int) { return colour; })),
       FrameTablePart(records)});
}

}  // namespace

uint16_t HeroClipColour(uint32_t entryId) {
  return static_cast<uint16_t>(0x0841 * (entryId & 0x1F) + 0x1000);
}

bool WriteHeroArchive(const std::string& path, const std::vector<uint8_t>& footstep) {
  ArchiveWriter archive;
  for (const ClipRange& range : kClipRanges) {
    for (uint32_t id = range.first; id < range.first + range.count; ++id) {
      const int frames = id >= kWalkFirst && id <= kWalkLast ? 16 : 4;
      AddHeroStrip(archive, id, frames, HeroClipColour(id));
    }
  }
  if (!footstep.empty()) {
    for (uint32_t i = 0; i < kMaterials; ++i) {
      archive.AddEntry(kFootstepsA + i, 0, {Mp3Part(footstep)});
      archive.AddEntry(kFootstepsB + i, 0, {Mp3Part(footstep)});
    }
  }
  return archive.Write(path);
}

}  // namespace tools
