// The manifest of room 0x20002, behind the door of room 0x20001: its
// archive PW06, the icons of its three items and its music track, and the
// texts the room names, with the lines whose hooks it handles marked as
// hooked.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts test or wait for: the door and the clips
// shown on their last frame, the item scene's four clips, the clip whose
// frame 4 hides the picture; the rest play a few passes in the hooks and
// have few frames, so that the waits stay short.
struct FrameCount20002 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20002 kFrameCounts20002[] = {
    {0x80703, 5}, {0x80704, 6}, {0x80706, 2}, {0x80707, 2}, {0x80708, 3},
    {0x80709, 2}, {0x80711, 4}, {0x80716, 6}, {0x80713, 3}, {0x8071D, 2},
    {0x8070F, 2}, {0x80710, 3}, {0x80715, 2},
};

ManifestEntry Clip20002(uint32_t id) {
  for (const FrameCount20002& count : kFrameCounts20002) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id);
}

}  // namespace

std::vector<ArchiveManifest> Room20002Manifest() {
  ArchiveManifest room{.archive = 6, .entries = {}};
  auto& e = room.entries;
  // The clips 0x20701-0x20732; 0x80714 is the shared speaking character's
  // entry of PW39.
  AddRange(e, 0x80701, 0x80713, &Clip20002);
  AddRange(e, 0x80715, 0x8072C, &Clip20002);
  e.push_back(Picture(0x405A1));
  e.push_back(Picture(0x405AB));
  AddRange(e, 0x8000A1, 0x8000A3, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20006));
  e.push_back(WalkMap(0x8000007));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x400A1, 0x400A3, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0003 loops 28-134427 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000003, 135000)}};
  return {room, items, music};
}

TextTables Room20002Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The door whose use word the room changes.
  tables.names = {{0x20708, {"door"}, 0}};
  tables.links = {{3, 0x20708, {}, "Open", ""}};
  std::vector<TextRecord>& t = tables.texts;
  // Hooked before its first line and after its eleventh.
  t.push_back(RoomText(7067, 11, kHero, true));
  // (The story's conversations hold the other character's lines, and the
  // hero's lines that a talk or a use leads to.)
  for (uint32_t id : {7101, 7068}) {
    t.push_back(RoomText(id, 1, kHero, true, id != 7068));
  }
  t.push_back(RoomText(7080, 1, kHero, false));
  return tables;
}

}  // namespace tools
