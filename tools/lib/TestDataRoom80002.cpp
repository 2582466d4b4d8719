// The manifest of room 0x80002, the middle room of area 0x8: its archive
// PW17, the icon of its item, and the texts whose hooks it handles.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room80002Manifest() {
  ArchiveManifest room{.archive = 17, .entries = {}};
  auto& e = room.entries;
  // 0x21201 and 0x21202 share 0x81201; the occasional animation sounds at
  // its frame 9; the door shows its first or last frame; the dialogue
  // works 0x21206 through frames 1 to 3.
  e.push_back(Clip(0x81201, 4));
  e.push_back(Clip(0x81203, 12));
  e.push_back(Clip(0x81204, 5));
  e.push_back(Clip(0x81205, 4));
  e.push_back(Clip(0x81206, 3));
  e.push_back(Clip(0x81207, 4));
  e.push_back(Sound(0x800201));
  e.push_back(Sound(0x800202));
  e.push_back(Background(0x21200));
  e.push_back(WalkMap(0x8000012));
  ArchiveManifest items{.archive = 40, .entries = {Picture(0x40201, 24, 24)}};
  // The area's track 0xC000D plays through rooms 0x80001 and 0x80002; its
  // entry is in the set once, with room 0x10005's, which defines it.
  return {room, items};
}

TextTables Room80002Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The door whose use word the room changes. Its first use has the hero
  // say 18005, whose hook opens it for good; the line then switches itself
  // off, so that later uses are the room's own.
  tables.names = {{0x21204, {"door"}, 0}};
  tables.links = {{3, 0x21204, {18005}, "Open", ""}};
  std::vector<TextRecord>& t = tables.texts;
  for (uint32_t id : {18005u, 18019u, 18028u, 18029u, 18033u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  t.front().textEffects = {{18005, 0}};
  return tables;
}

}  // namespace tools
