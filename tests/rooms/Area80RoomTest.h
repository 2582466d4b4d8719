#pragma once
// The room tests of area 0x80: what every room that takes part in the
// area's mechanisms shows of them.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Area80.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit {

class Area80RoomTest : public SmallAreaTest {
 protected:
  // In the room as it stands, with the area timer carried: the call to room
  // 0x800007 raised while the hero talks keeps the inventory bar closed on
  // every event; once he is free the room changes, and the leaving event
  // stores no time.
  void ExpectCallToRoom800007Waits(uint32_t room) {
    SetVar(VarAreaTimerOn, 1);
    SetVar(VarAreaTimerMs, 30000);
    Lock(0, true);
    SetVar(VarFinalSceneCall, 1);
    Frames(3);
    EXPECT_FALSE(InventoryShown());
    EXPECT_EQ(CurrentRoom(), room);
    Scene().ShowInventory(1);
    Frame();
    EXPECT_FALSE(InventoryShown()) << "closed again on every event";
    const int32_t stored = Var(VarAreaTimerMs);
    EXPECT_LT(stored, 30000) << "stored while the call waits";
    Lock(0, false);
    Frames(2);
    EXPECT_EQ(Var(VarFinalSceneCall), 0);
    EXPECT_EQ(CurrentRoom(), area80::kRoom800007);
    EXPECT_EQ(Var(VarAreaTimerMs), stored) << "the leaving event stores nothing";
  }
};

}  // namespace kit
