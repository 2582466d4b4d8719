// The manifest of room 0x400003, the puzzle's door: the entries of PW24 it
// loads one by one (three views, each a background and a walk map), the
// track it plays, and the texts its hooks name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room400003Manifest() {
  ArchiveManifest room{.archive = 24, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x2001F, 0x20021, [](uint32_t id) { return Background(id); });
  // The closed view has a post where room 0x400002's arrival puts the
  // hero, which the open and the solved views lack: the ground he is put
  // on shows where he ends up.
  e.push_back(WalkMapWithPost(0x800001F, 59, 206));
  AddRange(e, 0x8000020, 0x8000021, [](uint32_t id) { return WalkMap(id); });
  e.push_back(Clip(0x81901, 4));
  AddRange(e, 0x40841, 0x40843, [](uint32_t id) { return Picture(id); });
  // Track 0xC0010 loops 2442-156027 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000010, 157000)}};
  return {room, music};
}

TextTables Room400003Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The countdown item used on the closed door says line 23138, whose hook
  // opens the puzzle.
  tables.names = {{0xE1801, {"door"}, 0}, {0xE1802, {"puzzle"}, 0}};
  tables.links = {{0xA0281, 0xE1801, {23138}, "Use", "with"}};
  tables.texts = {RoomText(23138, 1, kHero, true), RoomText(24186, 1, kHero, true, false)};
  return tables;
}

}  // namespace tools
