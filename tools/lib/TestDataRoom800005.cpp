// The manifest of room 0x800005, between the hub and room 0x800004: its
// archive PW30 on a background twice the screen's width, the icons of the
// two items it defines, and the texts its hooks and Start name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the room waits for or tests: the hero's double
// 0x21F15 is waited for at frame 20, clip 0x21F14 sounds at frame 6. The
// rest have four frames.
ManifestEntry Clip800005(uint32_t id) {
  if (id == 0x81F15) return Clip(id, 22);
  if (id == 0x81F14) return Clip(id, 8);
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room800005Manifest() {
  ArchiveManifest room{.archive = 30, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81F01, 0x81F17, &Clip800005);
  AddRange(e, 0x40901, 0x40903, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800401, 0x800403, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21F00, 640));
  e.push_back(WalkMap(0x800001B, 640));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40381, 0x40382, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room800005Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  tables.names = {{0x21F08, {"door"}, 0}, {0x10901, {"picture"}, 0}};
  std::vector<TextRecord>& t = tables.texts;
  // Line 31088 is the story's (the keeper's conversation).
  for (uint32_t id : {31090u, 31096u, 31099u, 31016u, 31025u, 31024u, 31027u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Switched off by Start once room 0x800003 gave its item, and by the
  // departure scene.
  for (uint32_t id : {31094u, 31097u, 31015u}) t.push_back(RoomText(id, 1, kHero, false));
  return tables;
}

}  // namespace tools
