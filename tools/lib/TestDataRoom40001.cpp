// The manifest of room 0x40001, the only room of area 0x4: its archive PW15
// on a background wider than the screen, the icons of its seven items, its
// music track, and the texts its hooks and switches name.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the scripts wait for or test: the middle character's
// idle clip sounds at its last frame; 0x2101C plays frames 10 down to 3;
// 0x2101D and 0x21014 are waited for at frame 3, 0x21014 plays frames 3 to
// 7; 0x2101E sounds at frames 2 and 7, 0x21004 at 2 and 3. The scenes play
// many clips one after the other: the rest have two frames.
struct FrameCount40001 {
  uint32_t entry;
  int frames;
};
constexpr FrameCount40001 kFrameCounts40001[] = {
    {0x8100C, 3}, {0x81010, 10}, {0x8101B, 4}, {0x81014, 8}, {0x8101C, 8}, {0x81004, 4},
};

ManifestEntry Clip40001(uint32_t id) {
  for (const FrameCount40001& count : kFrameCounts40001) {
    if (count.entry == id) return Clip(id, count.frames);
  }
  return Clip(id, 2);
}

}  // namespace

std::vector<ArchiveManifest> Room40001Manifest() {
  ArchiveManifest room{.archive = 15, .entries = {}};
  auto& e = room.entries;
  // 0x8101E is none of the room's.
  AddRange(e, 0x81001, 0x8101D, &Clip40001);
  AddRange(e, 0x8101F, 0x8102B, &Clip40001);
  AddRange(e, 0x406C1, 0x406C5, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x8001C1, 0x8001CE, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x21000, 640));
  e.push_back(WalkMap(0x8000010, 640));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x401C1, 0x401C7, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0009 loops 2442-117627 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000009, 118000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room40001Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  for (uint32_t id : {16156u, 16066u, 16020u, 16002u, 16027u, 16154u, 16077u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  // Enabled by the switch of the dialogue lines.
  t.push_back(RoomText(16029, 1, kHero, true, false));
  // Enabled by the room before they are said or offered.
  for (uint32_t id : {16072u, 16080u, 16096u, 16164u}) {
    t.push_back(RoomText(id, 1, kHero, false, false));
  }
  // The right character's first-state texts.
  for (uint32_t id : {16004u, 16005u, 16006u, 16017u, 16034u, 16035u, 16036u, 16037u, 16039u}) {
    t.push_back(RoomText(id, 1, kHero, false));
  }
  return t;
}

}  // namespace tools
