// The manifest of room 0x800001, a side room of area 0x80: its archive
// PW27, the icons of the three items it defines (the area's timed item and
// what it turns back into among them), and the texts its hooks name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Entry 0x81C08 (idle stages 1 and 3) sounds at its frames 1 and 3; the
// rest have two frames.
ManifestEntry Clip800001(uint32_t id) { return Clip(id, id == 0x81C08 ? 4 : 2); }

}  // namespace

std::vector<ArchiveManifest> Room800001Manifest() {
  ArchiveManifest room{.archive = 27, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81C01, 0x81C0B, &Clip800001);
  AddRange(e, 0x408A1, 0x408A2, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800341, 0x800342, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21C00));
  e.push_back(WalkMap(0x8000018));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40321, 0x40323, [](uint32_t id) { return Picture(id, 24, 24); });
  // The area's track 0xC0012 is defined by the hub.
  return {room, items};
}

std::vector<TextRecord> Room800001Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // Line 28107 is the story's (the character's conversation).
  for (uint32_t id : {28017u, 28104u, 28030u, 28031u, 28032u, 28065u, 28066u, 28067u, 28068u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // What the hero says after the lines above.
  for (uint32_t id : {28034u, 28070u}) t.push_back(RoomText(id, 1, kHero, false));
  return t;
}

}  // namespace tools
