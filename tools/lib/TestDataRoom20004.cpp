// The manifest of room 0x20004, between the hub and room 0x20005: its
// archive PW08 (whose entry 0x8092E, the second shared speaking character
// of the other rooms, the interface manifest lists), the icons of its five
// items, and the texts the room says, switches or hooks. It plays room
// 0x20001's track and has none of its own.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts name or wait for: the animation whose
// frames 9 to 28 take the five small pictures away, the door, the
// sequences the hooks wait for (few frames, so that the waits stay short)
// and the clips whose frame lists name frames up to 15.
struct FrameCount20004 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20004 kFrameCounts20004[] = {
    {0x8092C, 30}, {0x8090B, 6}, {0x80903, 4}, {0x80902, 3}, {0x80904, 2},
    {0x80929, 2},  {0x80918, 3}, {0x80932, 3}, {0x80933, 2}, {0x8093C, 3},
    {0x8091C, 2},  {0x8090A, 2}, {0x80936, 2}, {0x8091D, 5}, {0x8091F, 15},
    {0x80928, 9},  {0x8092D, 2}, {0x80912, 3}, {0x80920, 2}, {0x80921, 2},
    {0x80922, 2},  {0x80923, 2}, {0x80924, 2}, {0x80925, 2}, {0x80926, 2},
};

ManifestEntry Clip20004(uint32_t id) {
  for (const FrameCount20004& count : kFrameCounts20004) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room20004Manifest() {
  ArchiveManifest room{.archive = 8, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x80901, 0x8092D, &Clip20004);
  AddRange(e, 0x8092F, 0x8093C, &Clip20004);
  AddRange(e, 0x405E1, 0x405EA, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8000E1, 0x8000E4, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20008));
  e.push_back(WalkMap(0x800000B));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x400E1, 0x400E5, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room20004Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The door in both its forms, whose use word the room changes.
  tables.names = {{0x2090B, {"door"}, 0}, {0x20947, {"door"}, 0}};
  tables.links = {{3, 0x2090B, {}, "Open", ""}, {3, 0x20947, {}, "Open", ""}};
  std::vector<TextRecord>& t = tables.texts;
  // The lines the hooks act before or after.
  // (The story's conversations hold the others, with what follows them.)
  for (uint32_t id : {9079, 9073, 9077, 9083}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // The hero's answers and remarks, and the texts the room switches.
  for (uint32_t id : {9192, 9039, 9054, 9066, 9278, 9290, 9195, 9200, 9074, 9450, 9451, 9189}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  // Switched on by the room before it says it.
  t.push_back(RoomText(9318, 1, kHero, false, false));
  return tables;
}

}  // namespace tools
