// The manifest of room 0x80001, the first room of area 0x8: its archive
// PW16 with its two walk maps, and the texts its sequence switches off.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room80001Manifest() {
  ArchiveManifest room{.archive = 16, .entries = {}};
  auto& e = room.entries;
  // The character's sequence runs a dozen clips one after the other at
  // three frames a second: two frames each keep it short. The switch shows
  // its first or last frame.
  AddRange(e, 0x81101, 0x81111, [](uint32_t id) { return Clip(id, 2); });
  e.push_back(Clip(0x81112, 4));
  e.push_back(Clip(0x81113, 3));
  e.push_back(Clip(0x81114, 4));
  e.push_back(Clip(0x81115, 2));
  e.push_back(Clip(0x81116, 2));
  AddRange(e, 0x8001E1, 0x8001E3, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21100));
  e.push_back(WalkMap(0x8000011));
  e.push_back(WalkMap(0x8000026));
  return {room};
}

std::vector<TextRecord> Room80001Texts() {
  constexpr uint32_t kHero = 0;
  // Line 17122, which the character's talk leads to, is in the story
  // manifest.
  std::vector<TextRecord> t;
  for (uint32_t id : {17012u, 17014u, 17016u, 17017u, 17018u, 17019u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return t;
}

}  // namespace tools
