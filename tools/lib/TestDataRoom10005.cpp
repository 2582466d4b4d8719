// The manifest of room 0x10005: its archive PW04 with the clips of its
// scripted sequence and arrival, its pictures and sounds, the icon of the
// item it reveals and its track. The line whose end sends the hero back to
// room 0x10003 is the story's (StoryRoom10005.cpp).
#include "tools/lib/TestDataManifest.h"

namespace tools {

std::vector<ArchiveManifest> Room10005Manifest() {
  ArchiveManifest room{.archive = 4, .entries = {}};
  auto& e = room.entries;
  // The sequence's first clip is awaited at its frame 14, so it has more
  // frames than the set's usual ten.
  AddRange(e, 0x80501, 0x80503, [](uint32_t id) { return Clip(id); });
  e.push_back(Clip(0x80504, 16));
  AddRange(e, 0x80505, 0x8050D, [](uint32_t id) { return Clip(id); });
  AddRange(e, 0x40561, 0x40565, [](uint32_t id) { return Picture(id); });
  AddRange(e, 0x800061, 0x800064, [](uint32_t id) { return Sound(id); });
  e.push_back(WalkMap(0x8000004));
  e.push_back(Background(0x20400));
  ArchiveManifest items{.archive = 40, .entries = {Picture(0x40061, 24, 24)}};
  // Track 0xC000D, played endlessly without a loop section.
  ArchiveManifest music{.archive = 42, .entries = {Music(0x200000D, 120000)}};
  return {room, items, music};
}

}  // namespace tools
