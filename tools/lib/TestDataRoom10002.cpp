// The manifest of room 0x10002, where a new game's hero arrives: its archive
// PW01, the icons of its nine items and of the items its receptacle takes,
// and the texts its arrival and its line hooks name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room10002Manifest() {
  ArchiveManifest room{.archive = 1, .entries = {}};
  auto& e = room.entries;
  // The clips 0x20201-0x20211 come from 0x80201-0x8020E (the door, the
  // left pair and the hero double share an entry each); the door is reset
  // to frame 6 after closing, the arrival plays frames 1 to 6. The left
  // pair has frames of its own count, so that its open clip's last frame
  // tells its entry from the door's, and is short enough to leave the box
  // below it (hotspot 0xE0104, under the pair's layer) to be tapped.
  AddRange(e, 0x80201, 0x80205, [](uint32_t id) { return Clip(id); });
  e.push_back(Clip(0x80206, 8, 32, 24));
  AddRange(e, 0x80207, 0x8020E, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x40501, 0x40506, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800001, 0x80000B, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20100));
  e.push_back(WalkMap(0x8000001));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40001, 0x40009, [](uint32_t id) { return Picture(id, 24, 24); });
  // The receptacle takes items of rooms 0x10003 and 0x10004.
  for (uint32_t id : {0x40021u, 0x40045u, 0x40047u}) items.entries.push_back(Picture(id, 24, 24));
  return {room, items};
}

std::vector<TextRecord> Room10002Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t = {
      // Said while the arrival's last clip plays back; a short recording
      // ends it before the hero walks out.
      RoomText(2003, 1, kHero, false, true, "HERO_L05_0001"),
      // Enabled by the arrival just before the hero says it.
      RoomText(2004, 1, kHero, true, false),
  };
  // The lines the uses of the box and of the frame start are in the story
  // manifest.
  for (uint32_t id : {2030u, 2121u, 2129u, 2033u, 2070u, 2067u, 2161u, 2136u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  return t;
}

}  // namespace tools
