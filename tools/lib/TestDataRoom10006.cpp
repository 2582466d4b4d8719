// The manifest of room 0x10006: its archive PW37 with the clips of its
// character, its ambient clip and sound, the pictures of the object's three
// states, and its track. Its conversation is in the story manifest.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room10006Manifest() {
  ArchiveManifest room{.archive = 37, .entries = {}};
  auto& e = room.entries;
  // 0x82604 serves two clips; 0x82609 is no entry of the room.
  AddRange(e, 0x82601, 0x82608, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x8260A, 0x82613, [](uint32_t id) { return Clip(id); });
  e.push_back(Picture(0x409D1));
  e.push_back(Picture(0x409D2));
  e.push_back(Sound(0x800441));
  e.push_back(WalkMap(0x800002D));
  e.push_back(Background(0x23700));
  // Track 0xC0015 (loop 38-128027 ms).
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000015, 129000)}};
  return {room, music};
}

}  // namespace tools
