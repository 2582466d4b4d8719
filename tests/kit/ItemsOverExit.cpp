/*
 * Checks what happens when the hero lets a held item go over a room exit. Each row is started
 * afresh by StartBeforeExit, which adds the two items. CheckItemsOverExit then runs an optional
 * cursor check and three release cases. Each case waits out the walk and compares the variables,
 * the room, the silent journal prefix and the tap line. CheckItemsOverExits turns one common row
 * into one row per ExitWay, overriding name, point and tap target and appending that way's
 * variables.
 */
#include "tests/kit/ItemsOverExit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "world/RoomEvent.h"

namespace kit {

// Without `enter`, the start is a RunScenario with no inputs and no expectations, so it runs no
// frame and checks nothing. With `enter`, the fixture's own entry replaces it and the two items
// are added afterwards.
void ItemsOverExitTest::StartBeforeExit(const ItemsOverExit& exit) {
  if (!exit.enter) {
    RunScenario({.name = "start",
                 .room = exit.room,
                 .vars = exit.vars,
                 .items = {exit.item, exit.other},
                 .hero = exit.hero});
    return;
  }
  exit.enter();
  for (uint32_t id : {exit.item, exit.other}) Scene().AddItem(id);
}

void ItemsOverExitTest::CheckItemsOverExit(const ItemsOverExit& exit) {
  SCOPED_TRACE(testing::Message() << exit.name << " (exit at " << exit.at.x << ", " << exit.at.y
                                  << ")");
  // The hover case gets its own fresh start. Its pen move and item event leave state that the
  // release cases below must not inherit.
  if (exit.exitCursor) {
    StartBeforeExit(exit);
    Move(exit.at.x, exit.at.y);
    EXPECT_EQ(CursorShape(), *exit.exitCursor) << "the pen over the exit";
    ItemEvent(EVT_ITEM_HOVER, exit.item, 0, exit.at);
    EXPECT_NE(CursorShape(), *exit.exitCursor) << "an item over the exit";
  }
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    uint32_t room;
    bool tap = false;
  };
  // The item used on another is delivered once the hero has turned, with
  // the pen still over the exit.
  std::vector<Input> usedOnOther = {DropAt(exit.item, exit.at, exit.other)};
  // Each Move runs one frame, so these 40 frames keep the pen on the exit while the hero turns and
  // the item event is delivered.
  usedOnOther.insert(usedOnOther.end(), 40, Input{Input::kMove, exit.at.x, exit.at.y});
  // Only the tap case expects the room to follow the tap target, and only it expects the tap line
  // to be journaled.
  const Case cases[] = {
      {"used on another item there", usedOnOther, exit.room},
      {"dropped on nothing there", {ItemAt(EVT_ITEM_CANCEL, exit.item, exit.at)}, exit.room},
      {"dropped there on nothing to act on: a tap",
       {DropAt(exit.item, exit.at)},
       exit.tapTarget,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBeforeExit(exit);
    for (const Input& input : c.inputs) Apply(input);
    // walkFrames must cover the longest walk, or the room check would read the state mid-walk.
    Apply(Wait(exit.walkFrames));
    Check({.expectVars = exit.expectVars, .expectRoom = c.room});
    if (!exit.silent.empty()) {
      EXPECT_EQ(Journal(exit.silent), std::vector<std::string>{});
    }
    if (!exit.tapLine.empty()) {
      const std::vector<std::string> lines = Journal("line ");
      // The tap line must appear exactly when the case is the tap: present in the tap case, absent
      // in the other two.
      EXPECT_EQ(std::ranges::find(lines, exit.tapLine) != lines.end(), c.tap);
    }
  }
}

void ItemsOverExitTest::CheckItemsOverExits(const ItemsOverExit& common,
                                            std::span<const ExitWay> ways) {
  for (const ExitWay& way : ways) {
    ItemsOverExit exit = common;
    exit.name = way.name;
    exit.at = way.at;
    exit.tapTarget = way.tapTarget;
    // The way's variables come after the common ones. When RunScenario sets them in order, a way's
    // value overrides a common one with the same id.
    exit.vars.insert(exit.vars.end(), way.vars.begin(), way.vars.end());
    CheckItemsOverExit(exit);
  }
}

}  // namespace kit
