// The manifest of room 0x2000B, the scripted scene that leaves area 2: its
// archive PW35 and its music track. The texts of the scene are story rows
// (StoryRoom2000B.cpp).
#include "tools/lib/TestDataManifest.h"

namespace tools {

std::vector<ArchiveManifest> Room2000BManifest() {
  ArchiveManifest room{.archive = 35, .entries = {}};
  auto& e = room.entries;
  auto clip = [](uint32_t id) { return Clip(id); };
  AddRange(e, 0x82401, 0x82410, clip);
  e.push_back(Clip(0x82412));
  e.push_back(Clip(0x82413));
  AddRange(e, 0x82415, 0x8241B, clip);
  e.push_back(Clip(0x82420));
  AddRange(e, 0x82426, 0x82449, clip);
  e.push_back(Picture(0x409A2));
  e.push_back(Sound(0x800461, 1500));
  e.push_back(Sound(0x800462));
  e.push_back(Background(0x22400));
  e.push_back(WalkMap(0x8000016));
  // Track 0xC0019 (loop 27-144011 ms).
  ArchiveManifest music{.archive = 42, .entries = {Music(0x2000019, 162000)}};
  return {room, music};
}

}  // namespace tools
