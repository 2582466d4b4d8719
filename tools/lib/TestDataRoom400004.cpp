// The manifest of room 0x400004, the sliding-tile puzzle: its archive PW36,
// loaded whole (the board, eight tiles, three sounds and the walk map), and
// the hero's line when the puzzle is solved.
#include "tools/lib/TestDataManifest.h"
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<ArchiveManifest> Room400004Manifest() {
  ArchiveManifest room{.archive = 36, .entries = {}};
  auto& e = room.entries;
  // The board is 5 pixels wider than the screen: the shake of the solved
  // board shows it that far to the side.
  e.push_back(Background(0x22300, 325));
  // A tile fills its 73-pixel cell.
  AddRange(e, 0x409C1, 0x409C8, [](uint32_t id) { return Picture(id, 73, 73); });
  // The rumble loops 1135-2353 ms.
  e.push_back(Sound(0x800481));
  e.push_back(Sound(0x800482, 2400));
  e.push_back(Sound(0x800483));
  e.push_back(WalkMap(0x800001E));
  return {room};
}

std::vector<TextRecord> Room400004Texts() { return {RoomText(25014, 1, 0, false)}; }

}  // namespace tools
