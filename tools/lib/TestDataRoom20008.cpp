// The manifest of room 0x20008, left of the hub: its archive PW12, the icons
// of its ten items and its own music track.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room20008Manifest() {
  ArchiveManifest room{.archive = 12, .entries = {}};
  auto& e = room.entries;
  // The clips 0x20D01-0x20D4B. The hero clip 0x20D24 waits for its frame 12,
  // and 0x20D30 rests on its frame 3.
  AddRange(e, 0x80D01, 0x80D4B, [](uint32_t id) { return Clip(id); });
  e[0x80D24 - 0x80D01] = Clip(0x80D24, 14);
  AddRange(e, 0x40661, 0x40664, [](uint32_t id) { return Picture(id); });
  e.push_back(Sound(0x800161));
  e.push_back(Sound(0x800162));
  e.push_back(Background(0x2000D));
  e.push_back(WalkMap(0x800000D));
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40161, 0x4016A, [](uint32_t id) { return Picture(id, 24, 24); });
  // Track 0xC0017 loops 8043-104027 ms.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000017, 105000)}};
  return {room, items, music};
}

std::vector<TextRecord> Room20008Texts() {
  constexpr uint32_t kHero = 0;
  // The host's talking clip, whose quiet face is its rest clip.
  constexpr uint32_t kHost = 0x20D0D;
  std::vector<TextRecord> t = {
      // Hooked by line index: the walk after line 3, the items after line 5.
      RoomText(13297, 6, kHero, true, true, "HERO_L08_0297"),
      RoomText(13199, 1, kHero, true, true, "HERO_L08_0199"),
      // The hero speaks the lines that bring and send off the visitors, so
      // that no conversation holds their clips.
      RoomText(13276, 1, kHero, true),
      RoomText(13301, 1, kHero, true),
      RoomText(13030, 1, kHero, true),
      RoomText(13104, 1, kHost, true),
      RoomText(13259, 1, kHost, true),
      RoomText(13236, 1, kHero, true, false),
      RoomText(13234, 1, kHero, false, false),
      RoomText(13265, 1, kHost, false, false),
      RoomText(1004, 1, kHero, false),
  };
  for (uint32_t id :
       {13230, 13231, 13232, 13233, 13024, 13253, 13064, 13066, 13195, 13196, 13197,
        13290, 13291, 13293, 13295, 13296, 13326, 13335, 13328, 13337, 13395, 13397}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  for (uint32_t id :
       {13278, 13287, 13299, 13001, 13002, 13019, 13020, 13021, 13022, 13023, 13025,
        13045, 13063, 13065, 13070, 13133, 13138, 13186, 13203, 13255, 13256, 13257}) {
    t.push_back(RoomText(id, 1, kHost, false));
  }
  return t;
}

}  // namespace tools
