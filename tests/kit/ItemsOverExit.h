#pragma once
// An item the hero holds, let go over an exit's rectangle in the three
// ways the player can: used on another item there (the room gets an item
// event once the hero has turned, which no exit takes), dropped on nothing
// (cancelled: nothing happens), and dropped on nothing the player can act
// on (a tap there: the hero walks, and the room changes as a tap would
// change it). Each starts afresh and is followed until the walk has long
// ended.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "objects/Point.h"
#include "tests/kit/RoomKit.h"

namespace kit {

// An item of another room, which the rooms tested with it do not handle:
// the item an item is used on over their exits.
inline constexpr uint32_t kItemOfAnotherRoom = 0xA0042;

struct ItemsOverExit {
  const char* name = "";
  // The room the hero stays in when no tap leaves it.
  uint32_t room = 0;
  // A point on the exit's rectangle.
  Point at = {};
  // Where a tap there leads (the room itself where the exit refuses).
  uint32_t tapTarget = 0;
  // The two items the hero holds, the first let go.
  uint32_t item = 0;
  uint32_t other = 0;
  // The start: the room entered with `vars`, the hero at `hero` ...
  VarValues vars = {};
  std::optional<HeroPlace> hero = {};
  // ... or, when given, the fixture's own entry in its place (the items
  // are carried after it).
  std::function<void()> enter = {};
  // The line the room says on a tap there (none: empty), which neither of
  // the other two says.
  std::string tapLine = {};
  // What each of the three leaves the game holding (when given), and a
  // kind of line (a journal prefix) none of them says.
  VarValues expectVars = {};
  std::string silent = {};
  // The exit's cursor: over the exit the pen shows it, an item there
  // another (not checked when absent).
  std::optional<int> exitCursor = {};
  // Frames that cover the longest walk to the exit.
  int walkFrames = 300;
};

// One of several exits the same items are let go over: its point, where a
// tap there leads, and the variables its start adds.
struct ExitWay {
  const char* name;
  Point at;
  uint32_t tapTarget;
  VarValues vars = {};
};

class ItemsOverExitTest : public RoomKit {
 protected:
  void CheckItemsOverExit(const ItemsOverExit& exit);
  // `common` over each of `ways` in turn.
  void CheckItemsOverExits(const ItemsOverExit& common, std::span<const ExitWay> ways);

 private:
  void StartBeforeExit(const ItemsOverExit& exit);
};

}  // namespace kit
