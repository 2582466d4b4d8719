// The manifest of room 0x800007, the scene that ends area 0x80: its archive
// PW33 with every clip of the picture, its two effect sounds and its walk
// map. Its conversation is in the story manifest (StoryRoom800007.cpp).
#include "tools/lib/TestDataManifest.h"

namespace tools {

namespace {

// The scene relies on two frames: the clip after line 34015 (entry 0x82218)
// reaches frame 6, the final clip (0x82219) frame 9. The rest have four.
ManifestEntry Clip800007(uint32_t id) {
  if (id == 0x82218) return Clip(id, 8);
  if (id == 0x82219) return Clip(id, 10);
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room800007Manifest() {
  ArchiveManifest room{.archive = 33, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x82201, 0x82216, &Clip800007);
  AddRange(e, 0x82218, 0x82222, &Clip800007);
  AddRange(e, 0x800401, 0x800402, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x22200));
  e.push_back(WalkMap(0x8000024));
  return {room};
}

}  // namespace tools
