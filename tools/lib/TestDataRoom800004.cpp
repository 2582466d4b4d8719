// The manifest of room 0x800004: its archive PW31, the icons of the two
// items it defines, its music track, and the texts its hooks and scripts
// name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clip 0x22020 (entry 0x8201E) sounds at frame 7; the rest have four
// frames.
ManifestEntry Clip800004(uint32_t id) { return Clip(id, id == 0x8201E ? 8 : 4); }

}  // namespace

std::vector<ArchiveManifest> Room800004Manifest() {
  ArchiveManifest room{.archive = 31, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x82001, 0x82027, &Clip800004);
  AddRange(e, 0x40921, 0x40926, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8003C1, 0x8003C2, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x22000, 480));
  e.push_back(WalkMap(0x800001C, 480));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x403A1, 0x403A2, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0013 loops 39-116335 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000013, 117000)}};
  return {room, items, music};
}

TextTables Room800004Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  tables.names = {{0x10923, {"bowl"}, 0}};
  std::vector<TextRecord>& t = tables.texts;
  for (uint32_t id :
       {32071u, 32085u, 32075u, 32067u, 32005u, 32009u, 32049u, 32052u, 32122u, 32125u, 32073u,
        32012u, 32082u, 32130u, 32076u, 32077u, 32093u, 32058u, 32061u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Switched on and off by the characters' sequences.
  for (uint32_t id : {32069u, 32113u, 32072u, 32114u, 32100u, 32078u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return tables;
}

}  // namespace tools
