// The manifest of room 0x20001, the upper hub of area 2: its archive PW05
// (640 wide), the icons of its four items, and the texts the room names,
// with the lines whose hooks it handles marked as hooked. Its music track
// 0xC0002 is the hub's entry 0x2000002, listed with the hub.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts test or wait for: the idle clips of the
// first chain wait for frames 2 to 8; the hooked clips that play several
// passes at one to three frames per second have few frames, so that the
// waits stay short.
struct FrameCount20001 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20001 kFrameCounts20001[] = {
    {0x80618, 3}, {0x80619, 2}, {0x8061A, 2},  // the chain's short clips
    {0x8060B, 4},                              // its frame 3 sounds 0xD0081
    {0x80606, 2},                              // two states on a timer
    {0x80607, 6}, {0x80608, 6},                // the doors
    {0x80635, 2}, {0x80638, 2}, {0x80644, 3}, {0x80645, 3}, {0x80636, 3}, {0x80634, 3},
};

ManifestEntry Clip20001(uint32_t id) {
  for (const FrameCount20001& count : kFrameCounts20001) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id);
}

}  // namespace

std::vector<ArchiveManifest> Room20001Manifest() {
  ArchiveManifest room{.archive = 5, .entries = {}};
  auto& e = room.entries;
  for (auto [first, last] :
       {std::pair{0x80603u, 0x80608u}, std::pair{0x8060Au, 0x8060Du}, std::pair{0x8060Fu, 0x8060Fu},
        std::pair{0x80612u, 0x80616u}, std::pair{0x80618u, 0x8061Au}, std::pair{0x8061Du, 0x8062Bu},
        std::pair{0x8062Du, 0x80636u}, std::pair{0x80638u, 0x80645u}}) {
    AddRange(e, first, last, &Clip20001);
  }
  AddRange(e, 0x40581, 0x4058A, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800081, 0x800085, [](uint32_t id) { return Sound(id); });
  e.push_back(Sound(0x800087));
  e.push_back(Background(0x20005, 640));
  e.push_back(WalkMap(0x8000005, 640));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40081, 0x40084, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room20001Texts() {
  constexpr uint32_t kHero = 0;
  // The talking clips of the speaker and the carer: a line said by the
  // character's group has no clip to show, and the character would vanish
  // while it talks.
  constexpr uint32_t kSpeakerTalks = 0x20631;
  constexpr uint32_t kCarerTalks = 0x20638;
  TextTables tables;
  // The door whose use word the room changes.
  tables.names = {{0x20609, {"door"}, 0}};
  std::vector<TextRecord>& t = tables.texts;
  // Hooked before or after their line; the others are said in the room's
  // conversations.
  for (uint32_t id : {6062, 6812, 6456, 6457, 6458, 6052, 6055, 6745, 6534, 6536, 6538, 6540}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  t.push_back(RoomText(6790, 1, kHero, false, false));
  t.push_back(RoomText(6459, 1, kHero, false, false));
  t.push_back(RoomText(6763, 1, kHero, false));
  t.push_back(RoomText(6252, 1, kHero, false));
  // The news lines, off until their flag is raised.
  for (uint32_t id : {6257, 6271, 6277, 6281, 6287, 6293, 6297, 6301, 6305, 6309}) {
    t.push_back(RoomText(id, 1, kCarerTalks, false, false));
  }
  // Lines the room switches off.
  for (uint32_t id :
       {6016, 6017, 6018, 6019, 6317, 6387, 6047, 6054, 6057, 6105, 6140, 6141, 6255, 6477, 6567}) {
    t.push_back(RoomText(id, 1, kCarerTalks, false));
  }
  // The ambient lines of the speaker: the fixed series, then the random ones.
  for (uint32_t id = 6110; id <= 6139; ++id) t.push_back(RoomText(id, 1, kSpeakerTalks, false));
  return tables;
}

}  // namespace tools
