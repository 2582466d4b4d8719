// The manifest of room 0x20006, the hub of area 2: its archive PW10, the
// icons of its items and the two music tracks it plays.
#include "tools/lib/TestDataManifest.h"

namespace tools {

std::vector<ArchiveManifest> Room20006Manifest() {
  ArchiveManifest room{.archive = 10, .entries = {}};
  auto& e = room.entries;
  auto clip = [](uint32_t id) { return Clip(id); };
  for (auto [first, last] :
       {std::pair{0x80B01u, 0x80B07u}, std::pair{0x80B09u, 0x80B33u}, std::pair{0x80B42u, 0x80B51u},
        std::pair{0x80B57u, 0x80B68u}, std::pair{0x80B6Bu, 0x80B91u}}) {
    AddRange(e, first, last, clip);
  }
  AddRange(e, 0x40621, 0x40628, [](uint32_t id) { return Picture(id); });
  e.push_back(Picture(0x4062A));
  e.push_back(Picture(0x4062B));
  AddRange(e, 0x800121, 0x800125, [](uint32_t id) { return Sound(id); });
  // The normal background and the one of a new game's arrival, and the
  // walk maps of the arrival and of the three story states.
  e.push_back(Background(0x2000A, 640));
  e.push_back(Background(0x2000B, 640));
  for (uint32_t id : {0x8000009u, 0x8000030u, 0x8000031u, 0x8000032u}) {
    e.push_back(WalkMap(id, 640));
  }
  ArchiveManifest items{.archive = 40, .entries = {}};
  AddRange(items.entries, 0x40121, 0x40130, [](uint32_t id) { return Picture(id, 24, 24); });
  // Tracks 0xC0001 (loop 24018-151980 ms) and 0xC0002 (loop 1364-161309 ms).
  ArchiveManifest music{.archive = 42,
                        .entries = {Music(0x2000001, 162000), Music(0x2000002, 162000)}};
  return {room, items, music};
}

}  // namespace tools
