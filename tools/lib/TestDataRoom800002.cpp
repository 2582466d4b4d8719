// The manifest of room 0x800002, the hub of area 0x80: its archive PW28,
// wider than the screen, with 100 clips, 14 pictures, its sound and walk
// map, the icons of its seven items, the staged conversations' track, and
// the texts the room hooks, says or switches.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

constexpr int kWidth800002 = 640;

// The clips whose frames a script waits for or cues on: the hero double
// (its sound at frame 3) and the idle clips that hand over when finished;
// the others play two frames so that the hooks' sequences stay short.
ManifestEntry Clip800002(uint32_t id) { return Clip(id, id == 0x81D5F ? 4 : 2); }

}  // namespace

std::vector<ArchiveManifest> Room800002Manifest() {
  ArchiveManifest room{.archive = 28, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x81D01, 0x81D4A, &Clip800002);
  AddRange(e, 0x81D4C, 0x81D65, &Clip800002);
  AddRange(e, 0x408C1, 0x408CE, [](uint32_t id) { return Picture(id); });
  e.push_back(Sound(0x800361));
  e.push_back(Background(0x21D00, kWidth800002));
  e.push_back(WalkMap(0x8000019, kWidth800002));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40341, 0x40347, [](uint32_t id) { return Picture(id, 24, 24); });
  // The area's track 0x2000012 is a cutscene's soundtrack too, written with
  // the cutscenes.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000016, 126000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room800002Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // The lines the hooks act before or after; the staged conversations'
  // first and last lines are the story's.
  for (uint32_t id : {29016, 29018, 29039, 29046, 29149, 29162, 29188, 29284, 29166, 29196, 29279,
                      29192, 29275, 29194, 29277, 29226, 29240, 29200, 29283, 29158, 29168, 29170,
                      29172, 29174, 29176, 29178, 29180, 29182, 29184, 38002, 38004, 38006, 38007,
                      38011, 38012, 38017, 38023, 38025, 38026, 38030, 38033}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // The handing-over lines: their second line ends the scene, a third does
  // nothing more.
  for (uint32_t id : {29211, 29214, 29217, 29222, 29231, 29236}) {
    t.push_back(RoomText(id, 3, kHero, true));
  }
  // Switched off by line 38039.
  t.push_back(RoomText(29054, 1, kHero, false));
  // Switched on by line 29158.
  for (uint32_t id : {29160, 29270}) t.push_back(RoomText(id, 1, kHero, false, false));
  return t;
}

}  // namespace tools
