// The manifest of room 0x100001, the passage between the travel map and
// room 0x100002: its archive PW19 with the out-of-sight speaker's clip, its
// walk area and its ambient sound.
#include "tools/lib/TestDataManifest.h"

namespace tools {

std::vector<ArchiveManifest> Room100001Manifest() {
  ArchiveManifest room{.archive = 19, .entries = {}};
  auto& e = room.entries;
  e.push_back(Clip(0x81401));
  e.push_back(Sound(0x800241));
  e.push_back(Background(0x21400));
  e.push_back(WalkMap(0x8000014));
  // The track it plays (0x200000D) is in the set once, with room 0x10005's
  // entries.
  return {room};
}

}  // namespace tools
