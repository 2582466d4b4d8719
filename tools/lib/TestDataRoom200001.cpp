// The manifest of room 0x200001, the only room of area 0x20: its archive
// PW21 with the character's clips, the hatch, the hero's own animation,
// four pictures, four sounds and three walk maps, the icons of its two
// items, its music track, and the texts its scripts name, with the lines
// whose hooks it handles marked as hooked.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room200001Manifest() {
  ArchiveManifest room{.archive = 21, .entries = {}};
  auto& e = room.entries;
  // The clips 0x21601-0x2161E; few frames keep the scenes short. The scene
  // of the last state has fewer frames than its second wait frame (31), and
  // clip 0x2160A the fourteen frames its frame list names.
  AddRange(e, 0x81601, 0x8161E, [](uint32_t id) {
    if (id == 0x8160F) return Clip(id, 8);
    if (id == 0x8160A) return Clip(id, 14);
    return Clip(id, 4);
  });
  AddRange(e, 0x40781, 0x40784, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800281, 0x800284, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21600));
  for (uint32_t id : {0x8000023u, 0x800002Au, 0x800002Bu}) e.push_back(WalkMap(id));
  ArchiveManifest items{.archive = 40, .entries = {}};
  for (uint32_t id : {0x40261u, 0x40262u}) items.entries.push_back(Picture(id, 24, 24));
  return {room, items};
}

std::vector<TextRecord> Room200001Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // Enabled by the room as the hero says them.
  for (uint32_t id : {22136u, 22072u, 22075u, 22079u, 22081u, 22064u}) {
    t.push_back(RoomText(id, 1, kHero, true, false));
  }
  for (uint32_t id :
       {22121u, 22108u, 22025u, 22066u, 22021u, 22022u, 22023u, 22024u, 22002u, 22006u, 22122u,
        22126u, 22130u, 22059u, 22061u, 22063u, 22093u, 22095u, 22096u, 22065u, 22132u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Hooked on their second line (22071 to 22080, 22134) and on the first and
  // third (22124).
  for (uint32_t id : {22071u, 22074u, 22078u, 22080u, 22134u}) {
    t.push_back(RoomText(id, 2, kHero, true));
  }
  t.push_back(RoomText(22124, 3, kHero, true));
  return t;
}

}  // namespace tools
