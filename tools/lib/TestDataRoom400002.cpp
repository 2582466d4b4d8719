// The manifest of room 0x400002, the second room of area 0x40: its archive
// PW23, wider than the screen, with two walk maps, the icons of its
// thirteen items, and the texts the room says, switches or hooks. It plays
// room 0x400001's track and has none of its own.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

constexpr int kWidth400002 = 640;

// Clips whose frames the scripts name or wait for: the way's clip, whose
// frame list names frames up to 16, the second character's change (a cue
// at frame 14), the clips that reach the spot (frame 3) and the cycle's
// two clips (cues at frames 2 and at the last). The others play few
// frames, so that the sequences of the hooks stay short.
struct FrameCount400002 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount400002 kFrameCounts400002[] = {
    {0x8182C, 16}, {0x81825, 14}, {0x8180D, 3}, {0x8183A, 3}, {0x8182A, 3}, {0x8182B, 3},
};

ManifestEntry Clip400002(uint32_t id) {
  for (const FrameCount400002& count : kFrameCounts400002) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 2);
}

}  // namespace

std::vector<ArchiveManifest> Room400002Manifest() {
  ArchiveManifest room{.archive = 23, .entries = {}};
  auto& e = room.entries;
  e.push_back(Clip400002(0x81801));
  AddRange(e, 0x81804, 0x8180F, &Clip400002);
  AddRange(e, 0x81820, 0x8183D, &Clip400002);
  AddRange(e, 0x40821, 0x4082B, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8002C1, 0x8002C9, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21800, kWidth400002));
  e.push_back(WalkMap(0x800001D, kWidth400002));
  e.push_back(WalkMap(0x800002E, kWidth400002));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x402A1, 0x402AD, [](uint32_t id) { return Picture(id, 24, 24); });
  return {room, items};
}

TextTables Room400002Texts() {
  constexpr uint32_t kHero = 0;
  TextTables tables;
  // The two things the hero picks up in the second phase, and the items
  // they become: the one looked at gives a third.
  tables.names = {{0x10821, {"box"}, 0},
                  {0x10824, {"lamp"}, 0},
                  {0xA02AB, {"box"}, 0},
                  {0xA02AC, {"lamp"}, 0},
                  {0xA02A2, {"oil"}, 0}};
  std::vector<TextRecord>& t = tables.texts;
  // The lines the hooks act before or after.
  for (uint32_t id : {24006, 24032, 24040, 24042, 24054, 24152, 24159, 24115, 24120, 24126, 24160,
                      24166, 24184, 24185}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Line 24170's hooks take its first line before and its second after.
  t.push_back(RoomText(24170, 2, kHero, true));
  // Switched off by the room.
  for (uint32_t id : {24029, 24172}) t.push_back(RoomText(id, 1, kHero, true));
  // Switched on by the room before it says them.
  for (uint32_t id : {24099, 24100}) t.push_back(RoomText(id, 1, kHero, true, false));
  // Said by the room when the hero talks to its second character; lines
  // 24148 and 24162, which lead on to the lines at the spot, are story
  // texts.
  for (uint32_t id : {24155, 24165}) {
    t.push_back(RoomText(id, 1, kHero, false, false));
  }
  t.push_back(RoomText(24131, 1, kHero, false));
  return tables;
}

}  // namespace tools
