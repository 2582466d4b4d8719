// The manifest of room 0x800006, a side room of area 0x80 one screen wide:
// its archive PW32, the icons of the five items it defines, and the texts
// its hooks take, its scripts say and its Start switches off.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the room cues on or plays in a list: 0x2210C sounds
// at frame 7, 0x2210E runs back over frames 5 to 1. The rest have four
// frames.
ManifestEntry Clip800006(uint32_t id) {
  if (id == 0x8210C) return Clip(id, 8);
  if (id == 0x8210E) return Clip(id, 5);
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room800006Manifest() {
  ArchiveManifest room{.archive = 32, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x82101, 0x8210E, &Clip800006);
  AddRange(e, 0x40941, 0x40943, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8003E1, 0x8003E3, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x22100));
  e.push_back(WalkMap(0x8000025));
  // Items 0xA03C1 to 0xA03C4 and 0xA03C6, whose icon is 0x403C5.
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x403C1, 0x403C5, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room800006Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  tables.names = {{0x10942, {"picture"}, 0}, {0x10941, {"frame"}, 0}};
  std::vector<TextRecord>& t = tables.texts;
  // The lines the hooks act before or after (33128 and 33145 are the story's).
  for (uint32_t id : {33074u, 33099u, 33100u, 33103u, 33119u, 33121u, 33123u, 33125u, 33131u,
                      33133u, 33137u, 33139u, 33141u, 33143u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Only its line with index 2 acts.
  t.push_back(RoomText(33160, 3, kHero, true));
  // Said by the hero on arrivals and at the left edge.
  for (uint32_t id : {33118u, 33130u, 33132u}) t.push_back(RoomText(id, 1, kHero, false));
  // Switched off by Start and by line 33128.
  for (uint32_t id : {33200u, 33001u, 33002u, 33078u, 33079u, 2138u, 24193u, 24194u, 33134u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return tables;
}

}  // namespace tools
