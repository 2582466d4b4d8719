// The hero's lines of the countdown of area 0x40, which any of its three
// rooms may say: the time ran out with the item carried, or with the
// puzzle open. Both raise the room's line hooks (the first turns the item
// back).
#include "tools/lib/TestDataSet.h"

namespace tools {

std::vector<TextRecord> CountdownTexts() {
  return {RoomText(25012, 1, 0, true), RoomText(25025, 1, 0, true)};
}

}  // namespace tools
