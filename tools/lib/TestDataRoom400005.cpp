// The manifest of room 0x400005: its archive PW25, the icons of its
// thirteen items, the track of room 0x400003 that it plays on, and the
// texts its hooks and scripts name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the room tests: the passage sounds at frame 10, the
// blocked animations at frames 4 to 18 and 8, and the hero's clip in the
// passage plays frames 1 to 3. The rest have four frames.
struct FrameCount400005 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount400005 kFrameCounts400005[] = {
    {0x81A01, 12}, {0x81A02, 20}, {0x81A03, 3}, {0x81A04, 9}, {0x81A05, 2}};

ManifestEntry Clip400005(uint32_t id) {
  for (const FrameCount400005& count : kFrameCounts400005) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room400005Manifest() {
  ArchiveManifest room{.archive = 25, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81A01, 0x81A0D, &Clip400005);
  AddRange(e, 0x40861, 0x40864, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800301, 0x800305, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21A00));
  e.push_back(WalkMap(0x8000022));
  e.push_back(WalkMap(0x8000028));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x402E1, 0x402ED, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0010, which this room also plays, is room 0x400003's.
  return {room, items};
}

TextTables Room400005Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The item that goes through the machine in the hook of line 26049, and
  // the one the passage takes in the hook of line 26109.
  tables.names = {{0x21A07, {"machine"}, 0},
                  {0x21A01, {"passage"}, 0},
                  {0xA02ED, {"part"}, 0},
                  {0xA02EC, {"lever"}, 0}};
  tables.links = {{0xA02ED, 0x21A07, {26049}, "Use", "with"},
                  {0xA02EC, 0x21A01, {26109}, "Use", "with"}};
  for (uint32_t id : {26049u, 26109u}) tables.texts.push_back(RoomText(id, 1, kHero, true));
  // The hero's word at the closed passage.
  tables.texts.push_back(RoomText(26024, 1, kHero, false));
  return tables;
}

}  // namespace tools
