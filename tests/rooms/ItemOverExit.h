#pragma once
// An item over an exit's rectangle, each way the inventory can deliver it,
// followed until any walk has ended: dropped on nothing the player can act
// on (the scene makes it a tap there, so the hero walks to the exit and
// leaves), used on another item there (an item event, which no exit takes),
// and dropped on nothing at all (cancelled: the hero stays).
#include <cstdint>
#include <vector>

#include "objects/Point.h"
#include "tests/kit/RoomKit.h"
#include "world/RoomEvent.h"

namespace kit {

struct ItemOverExitCase {
  const char* name;
  std::vector<Input> inputs;
  // Whether the room changes to the exit's target.
  bool leaves;
};

// `item` and `other` must be carried; `walkFrames` covers the longest walk
// to the exit.
inline std::vector<ItemOverExitCase> ItemOverExitCases(uint32_t item, uint32_t other, Point at,
                                                       int walkFrames = 300) {
  std::vector<Input> usedThere = {DropAt(item, at, other)};
  usedThere.insert(usedThere.end(), 40, Input{Input::kMove, at.x, at.y});
  std::vector<ItemOverExitCase> cases = {
      {"an item dropped over the exit on nothing to act on", {DropAt(item, at)}, true},
      {"an item used on another over the exit", usedThere, false},
      {"an item dropped over the exit on nothing at all",
       {ItemAt(EVT_ITEM_CANCEL, item, at)},
       false},
  };
  for (ItemOverExitCase& c : cases) c.inputs.push_back(Wait(walkFrames));
  return cases;
}

}  // namespace kit
