// The manifest of room 0x800003, where area 0x80 begins: its archive PW29,
// the icons of the 35 items it declares, its music track, and the texts its
// hooks and scripts name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room800003Manifest() {
  ArchiveManifest room{.archive = 29, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81E01, 0x81E17, [](uint32_t id) { return Clip(id, 2); });
  e.push_back(Sound(0x800381));
  e.push_back(Background(0x21E00));
  e.push_back(WalkMap(0x800001A));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x4035E, 0x40380, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0014 loops 42-144027 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000014, 145000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room800003Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // The lines the room's hooks take (27094 is room 0x400001's).
  for (uint32_t id : {30001u, 30002u, 30012u, 30014u, 30034u, 30146u, 30150u, 30154u, 30158u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Enabled by the room before the hero says them.
  t.push_back(RoomText(30156, 1, kHero, true, false));
  t.push_back(RoomText(30022, 1, kHero, false, false));
  t.push_back(RoomText(30131, 1, kHero, false));
  // Switched off on the return from the hub's conversation B.
  for (uint32_t id : {30051u, 30054u, 30055u, 30058u, 30059u, 30095u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return t;
}

}  // namespace tools
