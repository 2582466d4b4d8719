#pragma once
// A room's event that changes the room goes no further than the room: the
// game-wide item script does not see it. The script carries out a news
// reset on any event that reaches it, so a reset made due before every
// frame is still due as the room changes only when the leaving event
// stopped at the room.
#include <cstdint>
#include <span>

#include "rooms/SharedVars.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"

namespace kit {

// An event that leaves: the room entered with `vars`, then `input`, and
// the room it leads to.
struct LeavingEvent {
  const char* name;
  VarValues vars;
  Input input;
  uint32_t target;
};

class EventThatLeavesKit : public ItemsOverExitTest {
 protected:
  // The input, then frames (at most `limit`) until the room is no longer
  // `room`; whether the news reset was still due in the frame it changed.
  // False when the room did not change.
  bool LeavesBeforeTheItemScript(uint32_t room, const Input& input, int limit = 600) {
    bool changed = false;
    bool stillDue = false;
    SetVar(VarNewsReset, 1);
    everyFrame = [&] {
      if (changed) return;
      if (CurrentRoom() == room) {
        SetVar(VarNewsReset, 1);
        return;
      }
      changed = true;
      stillDue = Var(VarNewsReset) == 1;
    };
    Apply(input);
    if (!changed) RunUntil([&] { return changed; }, limit);
    everyFrame = nullptr;
    return changed && stillDue;
  }
  // Each event leaves `room` for its target before the item script sees it.
  void CheckEventsThatLeave(uint32_t room, std::span<const LeavingEvent> events) {
    for (const LeavingEvent& event : events) {
      RunRoomScenario({.name = event.name, .room = room, .vars = event.vars});
      EXPECT_TRUE(LeavesBeforeTheItemScript(room, event.input)) << event.name;
      EXPECT_EQ(CurrentRoom(), event.target) << event.name;
    }
  }
};

}  // namespace kit
