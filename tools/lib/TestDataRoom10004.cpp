// The manifest of room 0x10004, the room off room 0x10003's left edge: its
// archive PW03, the icons of its nine items and the texts its line hooks
// and its refused exit name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room10004Manifest() {
  ArchiveManifest room{.archive = 3, .entries = {}};
  auto& e = room.entries;
  // The figure's clips 0x80401-0x8040A (0x80401 also makes the third idle
  // clip), the pose clips 0x8040B (twice) and 0x8040C, the ambient clip
  // 0x8040D.
  AddRange(e, 0x80401, 0x8040D, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x40542, 0x40548, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800041, 0x800044, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20400));
  e.push_back(WalkMap(0x8000003));
  ArchiveManifest items{.archive = 40, .entries = {}};
  // 0x40045 and 0x40047 are in room 0x10002's manifest, whose receptacle
  // takes those items; item 0xA0049 shows the icon 0x40107.
  for (uint32_t id : {0x40041u, 0x40042u, 0x40043u, 0x40044u, 0x40046u, 0x40048u, 0x40107u}) {
    items.entries.push_back(Picture(id, 24, 24));
  }
  return {room, items};
}

std::vector<TextRecord> Room10004Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // The lines the two pictures' use starts are in the story manifest.
  for (uint32_t id : {4025u, 4040u, 4043u, 4046u, 4048u, 4050u, 4052u, 4055u, 4057u, 4060u,
                      4062u, 4064u, 4066u, 4096u, 4098u, 4100u, 4102u, 4103u, 4105u, 4106u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  return t;
}

}  // namespace tools
