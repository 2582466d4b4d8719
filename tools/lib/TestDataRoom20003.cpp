// The manifest of room 0x20003, off the hub of area 2: its archive PW07,
// the icons of its three items and its two music tracks, and the texts the
// room says, switches or hooks.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts name or wait for. The talking clip
// 0x80822 has fewer frames than its frame list names (up to 12), so that
// the list is seen clamped to the clip; the shade's rise 0x80804 reaches
// the frame 10 the lift waits for and plays on past the lift; the rest
// play a few passes in the hooks and have few frames, so that the waits
// stay short.
struct FrameCount20003 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount20003 kFrameCounts20003[] = {
    {0x80801, 6},  {0x80803, 12}, {0x80804, 20}, {0x80805, 2}, {0x8080A, 8},
    {0x8080E, 3},  {0x80811, 3},  {0x80813, 3},  {0x80814, 3}, {0x80815, 4},
    {0x80818, 18}, {0x80819, 3},  {0x8081A, 3},  {0x8081C, 3}, {0x8081D, 8},
    {0x80822, 10}, {0x80829, 2},  {0x8082F, 6},  {0x80830, 4},
};

ManifestEntry Clip20003(uint32_t id) {
  for (const FrameCount20003& count : kFrameCounts20003) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 4);
}

}  // namespace

std::vector<ArchiveManifest> Room20003Manifest() {
  ArchiveManifest room{.archive = 7, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x80801, 0x80836, &Clip20003);
  AddRange(e, 0x80846, 0x8084B, &Clip20003);
  AddRange(e, 0x405C2, 0x405C5, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8000C1, 0x8000C8, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x20007));
  e.push_back(WalkMap(0x8000006));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x400C1, 0x400C3, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0005 loops 2691-130664 ms.
  ArchiveManifest music{.archive = 42,
                        .entries = {Music(0x2000004, 60000), Music(0x2000005, 135000)}};
  return {room, items, music};
}

TextTables Room20003Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The hotspots whose use word and states the room changes.
  // (0xE0701 is the data set's old man already, named with the set's
  // own tables.)
  tables.names = {{0xE0702, {"shelf"}, 0}, {0xE0704, {"window"}, 0}};
  tables.links = {{3, 0xE0701, {}, "Use", ""}};
  std::vector<TextRecord>& t = tables.texts;
  // The lines the hooks answer or follow (those of the gift of the third
  // item and of the sitter's look back are the story's, StoryRoom20003.cpp).
  for (uint32_t id : {8486, 8491, 8493, 8217, 8470}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // The hero's line 8348 and his two completion lines start disabled and
  // the room enables them (his answers are the story's).
  t.push_back(RoomText(8348, 1, kHero, true, false));
  for (uint32_t id : {8466, 8439}) t.push_back(RoomText(id, 1, kHero, false, false));
  return tables;
}

}  // namespace tools
