// The manifest of room 0x20005, behind room 0x20004's door: its archive
// PW09, the icons of its seven items and its music track, and the texts the
// room names, with the lines whose hooks it handles marked as hooked.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts test or wait for: the door, the clip whose
// frame 13 sounds, the idle clip whose frames 2 and 3 switch its sound, the
// posture whose frame 2 starts another clip; the clips the hooks wait for
// have few frames, so that the waits stay short.
struct FrameCount20005 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20005 kFrameCounts20005[] = {
    {0x80A02, 6}, {0x80A16, 14}, {0x80A04, 4}, {0x80A0D, 4},
    {0x80A06, 2}, {0x80A07, 2},  {0x80A21, 2}, {0x80A20, 2},  // 0x20A22, 0x20A21
    {0x80A15, 2}, {0x80A10, 2},  {0x80A0C, 2}, {0x80A19, 2},  // 0x20A15/0x20A18, 0x20A1A
    {0x80A11, 2}, {0x80A18, 2},  {0x80A12, 2}, {0x80A01, 3},
};

ManifestEntry Clip20005(uint32_t id) {
  for (const FrameCount20005& count : kFrameCounts20005) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id);
}

}  // namespace

std::vector<ArchiveManifest> Room20005Manifest() {
  ArchiveManifest room{.archive = 9, .entries = {}};
  auto& e = room.entries;
  // No entries 0x80A0E and 0x80A27.
  AddRange(e, 0x80A01, 0x80A0D, &Clip20005);
  AddRange(e, 0x80A0F, 0x80A26, &Clip20005);
  AddRange(e, 0x80A28, 0x80A29, &Clip20005);
  AddRange(e, 0x40601, 0x40606, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800101, 0x800112, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20009));
  e.push_back(WalkMap(0x800000C));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40101, 0x40107, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0007 loops 1521-133527 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000007, 135000)}};
  return {room, items, music};
}

TextTables Room20005Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The door whose use word the room changes.
  tables.names = {{0x20A02, {"door"}, 0}};
  tables.links = {{3, 0x20A02, {}, "Open", ""}};
  std::vector<TextRecord>& t = tables.texts;
  // The hooked lines, before or after; those said in the room's
  // conversations are the story's.
  for (uint32_t id :
       {10207, 10204, 10433, 10386, 10206, 10377, 10020, 10040, 10051, 10066, 10074, 10108,
        10349, 10356, 10360, 10362, 10957, 10358, 10428, 10432, 10430, 10017, 10028, 10006}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // The hero's questions to the second character, off until the room
  // switches them on.
  for (uint32_t id : {10171, 10186}) t.push_back(RoomText(id, 1, kHero, false, false));
  // Texts the room switches on or off.
  for (uint32_t id :
       {10145, 10226, 10423, 10427, 10570, 10956, 10005, 10013, 10014, 10015, 10016,
        10022, 10023, 10024, 10025, 10026, 10027, 10031, 10032, 10036, 10047, 10065,
        10073, 10083, 10088, 10107, 10412, 10413, 10414, 10415, 10416, 10417, 10418}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return tables;
}

}  // namespace tools
