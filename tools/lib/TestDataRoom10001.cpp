// The manifest of the travel map, room 0x10001: its archive PW00 with its
// animations and its two walk maps, its music track and its captions.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room10001Manifest() {
  ArchiveManifest room{.archive = 0, .entries = {}};
  auto& e = room.entries;
  // The journey's clip plays one pass at 4 frames a second.
  for (uint32_t id : {0x82501u, 0x82502u, 0x82503u, 0x82504u}) e.push_back(Clip(id));
  e.push_back(Clip(0x82506, 4));
  e.push_back(WalkMap(0x80000FE));
  e.push_back(WalkMap(0x80000FF));
  e.push_back(Background(0x22500));
  // Track 0xC000C (loop 40-138694 ms).
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000C, 139000)}};
  return {room, music};
}

std::vector<TextRecord> Room10001Texts() {
  std::vector<TextRecord> t;
  for (uint32_t id = 39001; id <= 39010; ++id) t.push_back(RoomText(id, 1, 0, false));
  return t;
}

}  // namespace tools
