#pragma once
// An item the hero holds, let go over an exit's rectangle in the three
// ways the player can: used on another item there (the room gets an item
// event once the hero has turned, which no exit takes), dropped on nothing
// (cancelled: nothing happens), and dropped on nothing the player can act
// on (a tap there: the hero walks, and the room changes as a tap would
// change it). Each is followed until the walk has long ended.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/Point.h"
#include "tests/kit/RoomKit.h"

namespace kit {

struct ItemsOverExit {
  const char* name;
  // A point on the exit's rectangle.
  Point at;
  // Where a tap there leads (the room itself where the exit refuses).
  uint32_t tapTarget;
  // The two items the hero holds, the first let go.
  uint32_t item, other;
  VarValues vars = {};
  Point heroAt = {};
  // The line the room says on a tap there (none: empty), which neither of
  // the other two says.
  std::string tapLine = {};
};

class ItemsOverExitTest : public RoomKit {
 protected:
  void CheckItemsOverExit(uint32_t room, const ItemsOverExit& exit) {
    SCOPED_TRACE(exit.name);
    struct Case {
      const char* name;
      std::vector<Input> inputs;
      uint32_t room;
      bool tap = false;
    };
    // Moves over the exit while the hero walks to the other item: frames
    // whose points lie on the exit.
    std::vector<Input> usedOnOther = {DropAt(exit.item, exit.at, exit.other)};
    usedOnOther.insert(usedOnOther.end(), 40, Input{Input::kMove, exit.at.x, exit.at.y});
    const Case cases[] = {
        {"used on another item there", usedOnOther, room},
        {"dropped on nothing there", {ItemAt(EVT_ITEM_CANCEL, exit.item, exit.at)}, room},
        {"dropped there on nothing to act on: a tap",
         {DropAt(exit.item, exit.at)},
         exit.tapTarget,
         true},
    };
    for (const Case& c : cases) {
      std::vector<Input> inputs = c.inputs;
      inputs.push_back(Wait(300));
      RunScenario({.name = c.name,
                   .room = room,
                   .vars = exit.vars,
                   .items = {exit.item, exit.other},
                   .hero = HeroPlace{exit.heroAt, 0},
                   .inputs = inputs,
                   .expectRoom = c.room});
      if (!exit.tapLine.empty()) {
        const std::vector<std::string> lines = Journal("line ");
        EXPECT_EQ(std::ranges::find(lines, exit.tapLine) != lines.end(), c.tap) << c.name;
      }
    }
  }
};

}  // namespace kit
