// The manifest of the final room 0x1000001: its archive PW34 on a
// background twice the screen's width, its three music tracks, and the
// texts its hooks and Start name (the closing conversation's texts are in
// its story rows, StoryRoom1000001.cpp).
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

namespace {

// Clips whose frames the room waits for or sounds at: 0x22319 sounds up
// to its frame 22; the others reach frame 9 at most.
ManifestEntry Clip1000001(uint32_t id) {
  if (id == 0x82319) return Clip(id, 24);
  return Clip(id, 10);
}

}  // namespace

std::vector<ArchiveManifest> Room1000001Manifest() {
  ArchiveManifest room{.archive = 34, .entries = {}};
  auto& e = room.entries;
  AddRange(e, 0x82301, 0x82321, &Clip1000001);
  AddRange(e, 0x800421, 0x800428, [](uint32_t id) { return Sound(id); });
  e.push_back(Background(0x22300, 640));
  e.push_back(WalkMap(0x8000029, 640));
  // Tracks 0xC0018, 0xC001A and 0xC001B loop 28-134427, 38-128027 and
  // 816-35711 ms.
  ArchiveManifest music{
      .archive = 42,
      .entries = {Music(0x2000018, 135000), Music(0x200001A, 129000), Music(0x200001B, 36000)}};
  return {room, music};
}

std::vector<TextRecord> Room1000001Texts() {
  constexpr uint32_t kHero = 0;
  std::vector<TextRecord> t;
  // Said by the hero as he first arrives.
  t.push_back(RoomText(35001, 1, kHero, false));
  // The hero's walks and gesture of the first talk.
  for (uint32_t id : {35004u, 35023u, 35026u, 35029u, 35031u}) {
    t.push_back(RoomText(id, 1, kHero, true));
  }
  return t;
}

}  // namespace tools
