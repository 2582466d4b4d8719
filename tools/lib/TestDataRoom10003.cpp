// The manifest of room 0x10003, wider than the screen, between room 0x10002's
// door and room 0x10004: its archive PW02 and the texts its line hooks name
// (3081, which using the group starts, is in the story manifest).
// The item it gives (icon 0x40021) is in room 0x10002's manifest, whose
// receptacle takes it.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room10003Manifest() {
  ArchiveManifest room{.archive = 2, .entries = {}};
  auto& e = room.entries;
  // The clips 0x20301-0x20312 come from 0x80301-0x80311 (the closed and the
  // open door share 0x80303, which is reset to frame 6 after opening).
  AddRange(e, 0x80301, 0x80311, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x40521, 0x40523, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800021, 0x800028, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20300, 640));
  // The normal walk map, the arrival's and the one after text 3103.
  for (uint32_t id : {0x8000002u, 0x800002Cu, 0x800002Fu}) e.push_back(WalkMap(id, 640));
  return {room};
}

std::vector<TextRecord> Room10003Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  for (uint32_t id : {3010u, 3012u, 3091u, 3093u, 3094u, 3095u, 3101u, 3103u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  return t;
}

}  // namespace tools
