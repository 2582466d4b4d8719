// The manifest of room 0x400006: its archive PW26, the icons of its two
// items, its track, and the texts its hooks and scripts name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the room waits for: 0x21B18 at frame 5, 0x21B1D at
// frame 7, 0x21B36 sounds at frame 6. The rest have four frames.
struct FrameCount400006 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount400006 kFrameCounts400006[] = {{0x81B18, 6}, {0x81B1D, 8}, {0x81B36, 8}};

ManifestEntry Clip400006(uint32_t id) {
  for (const FrameCount400006& count : kFrameCounts400006) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room400006Manifest() {
  ArchiveManifest room{.archive = 26, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81B01, 0x81B3A, &Clip400006);
  AddRange(e, 0x40881, 0x40882, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800324, 0x800328, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21B00));
  e.push_back(WalkMap(0x8000027));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40301, 0x40302, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0011 loops 2471-136827 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000011, 137000)}};
  return {room, items, music};
}

TextTables Room400006Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The hero hides in the niche by its use verb, and takes the picture by
  // its own.
  tables.names = {{0xE1A03, {"niche"}, 0}, {0x10881, {"object"}, 0}};
  tables.links = {{3, 0xE1A03, {27031}, "Use", ""}, {3, 0x10881, {27085}, "Use", ""}};
  auto& t = tables.texts;
  // The lines the hooks act before or after (27094 is room 0x400001's).
  // (27078, 27079, 27082 and 27083 are story texts.)
  for (uint32_t id : {27003u, 27005u, 27013u, 27014u, 27031u, 27075u, 27077u, 27081u, 27085u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // The arrival remark, switched on by the room before it says it.
  t.push_back(RoomText(27001, 1, kHero, false, false));
  // Said by the room on a request; the refusal at the exit; the two lines
  // the room switches off.
  for (uint32_t id : {27076u, 27155u, 27150u, 27151u}) t.push_back(RoomText(id, 1, kHero, false));
  return tables;
}

}  // namespace tools
