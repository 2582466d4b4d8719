// Room changes and the requests carried out at the end of the tick.
#include <gtest/gtest.h>

#include "tests/world/WorldFixture.h"
#include "world/SaveState.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// ChangeRoom(id, 0) traces its steps in a fixed order: busy on, enter, lists, start, flush, busy
// off. It also makes the state's current room that id.
TEST_F(WorldTest, EnteringTheFirstRoomFollowsTheChangeSteps) {
  host.trace.clear();
  manager.ChangeRoom(1, 0);
  EXPECT_EQ(host.trace, (Lines{"busy 11", "enter", "lists", "start", "flush", "busy 00"}));
  EXPECT_EQ(host.state.GetRoom(), 1u);
  // The same room without force stays as it is.
  host.trace.clear();
  // ChangeRoom returns 1 when it keeps the current room, and it traces nothing then.
  EXPECT_EQ(manager.ChangeRoom(1, 0), 1);
  EXPECT_TRUE(host.trace.empty());
}

// GotoRoom only records a request. The tap's event runs first ("E1 13 1"), and at the end of the
// tick the old room's sounds stop and the room is left, before the new room is entered inside its
// own busy pair.
TEST_F(WorldTest, GotoRoomLeavesAndEntersAtTheEndOfTheTick) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent&) {
    room.Manager().GotoRoom(2);
    return 0;
  };
  Frame(EVT_TAP_OBJECT);
  EXPECT_EQ(host.trace, (Lines{"E1 13 1", "busy 11", "stop-sounds", "leave", "busy 00", "busy 11",
                               "enter", "lists", "start", "flush", "busy 00"}));
  EXPECT_EQ(host.state.GetRoom(), 2u);
  EXPECT_FALSE(manager.HasPendingRequest());
}

// Going to the current room leaves and enters it once each, unwinding the script that waits
// forever. The tick that carries out the change hands the restarted room no event, so its next
// event is frame 3's.
TEST_F(WorldTest, GotoRoomToTheCurrentRoomRestartsItsScripts) {
  EnterFirstRoom();
  bool unwound = false;
  Room(1).onEvent = WaitForEverOnTap(unwound);
  Frame(EVT_TAP_OBJECT);
  manager.GotoRoom(1);
  Frame();
  EXPECT_TRUE(unwound);
  EXPECT_EQ(host.Lines("start").size(), 1u);
  EXPECT_EQ(host.Lines("leave").size(), 1u);
  Frame();
  EXPECT_EQ(host.Lines("E1"), (Lines{"E1 13 1", "E1 0 3"}));
}

// The later GotoRoom overwrites the earlier request. Going to 2 and then back to 1 ends as a
// single entry into room 1, not a visit to room 2.
TEST_F(WorldTest, TwoGotoRoomsInOneTickTheSecondWins) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent&) {
    room.Manager().GotoRoom(2);
    room.Manager().GotoRoom(1);
    return 0;
  };
  Frame(EVT_TAP_OBJECT);
  EXPECT_EQ(manager.GetCurrentRoom(), &Room(1));
  EXPECT_EQ(host.Lines("enter").size(), 1u);
}

// A room change wins over a cutscene, a cutscene over the menu; one request
// is carried out per tick and the others wait for the next ticks.
TEST_F(WorldTest, RequestsAreCarriedOutOnePerTickInPriorityOrder) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type != EVT_TAP_OBJECT) return 1;
    room.Manager().RequestMenu(1);
    room.Manager().RequestCutscene(0);
    room.Manager().GotoRoom(2);
    return 0;
  };
  Frame(EVT_TAP_OBJECT);
  EXPECT_EQ(manager.GetCurrentRoom(), &Room(2));
  EXPECT_TRUE(host.Lines("cutscene").empty());
  EXPECT_TRUE(host.Lines("menu").empty());
  host.trace.clear();
  Frame();
  // The new room's scripts and its sync are skipped while requests wait.
  EXPECT_EQ(host.trace, (Lines{"E2 0 2", "cutscene"}));
  host.trace.clear();
  Frame();
  // GetRequestMode reads 0 once the menu request has been carried out.
  EXPECT_EQ(host.trace, (Lines{"E2 0 3", "menu"}));
  EXPECT_EQ(manager.GetRequestMode(), 0);
  host.trace.clear();
  Frame();
  // With no request waiting, the tick runs the room's sync again.
  EXPECT_EQ(host.trace, (Lines{"E2 0 4", "S2 0"}));
}

// A GotoRoom to an id no room has is dropped at once: no request stays pending and the room is not
// left. A forced ChangeRoom to that id returns 0, and the room keeps taking events.
TEST_F(WorldTest, UnregisteredRoomIdLeavesTheCurrentRoomAlone) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent& event) {
    if (event.type == EVT_TAP_OBJECT) room.Manager().GotoRoom(0xDEAD);
    return 1;
  };
  Frame(EVT_TAP_OBJECT);
  EXPECT_EQ(manager.GetCurrentRoom(), &Room(1));
  EXPECT_FALSE(manager.HasPendingRequest());
  EXPECT_TRUE(host.Lines("leave").empty());
  EXPECT_EQ(manager.ChangeRoom(0xDEAD, 1), 0);
  Frame();
  EXPECT_EQ(host.Lines("E1").size(), 2u);
}

// While the state is marked as loading, ChangeRoom enters no room, and with no current room a tick
// traces nothing.
TEST_F(WorldTest, NoRoomIsEnteredWhileAGameIsBeingLoaded) {
  host.trace.clear();
  host.state.SetLoading();
  manager.ChangeRoom(1, 0);
  EXPECT_EQ(manager.GetCurrentRoom(), nullptr);
  Frame();
  EXPECT_TRUE(host.trace.empty());
}

// Only the first start after a load rebuilds the scene. It empties the inventory with remove-item
// 0 1, adds each saved item in saved order, then places the hero and camera. The next room change
// places no hero.
TEST_F(WorldTest, StartAfterALoadRebuildsItemsHeroAndCameraOnce) {
  host.state.DefineItem(0xA0001, 0x40001);
  host.state.DefineItem(0xA0002, 0x40002);
  CSaveState snapshot;
  snapshot.SetRoom(1);
  snapshot.GetInventory() = {0xA0002, 0xA0001};
  snapshot.SetHeroPos(100, 180);
  snapshot.SetHeroDir(270);
  snapshot.SetCameraPos(40, 0);
  ASSERT_EQ(host.state.Serialize(&snapshot, 0), 1);
  host.trace.clear();
  manager.ChangeRoom(1, 0);
  EXPECT_EQ(host.trace,
            (Lines{"busy 11", "enter", "lists", "start", "remove-item 0 1",
                   "add-item " + std::to_string(0xA0002), "add-item " + std::to_string(0xA0001),
                   "hero 100,180 270", "camera 40,0", "flush", "busy 00"}));
  EXPECT_EQ(host.state.GetInventory(), (std::vector<uint32_t>{0xA0002, 0xA0001}));
  host.trace.clear();
  manager.ChangeRoom(2, 0);
  EXPECT_TRUE(host.Lines("hero").empty());
}

// Each Pause call passes its first argument on to every sound, so pausing and resuming trace one
// line each.
TEST_F(WorldTest, PausingTheRoomPausesEverySound) {
  EnterFirstRoom();
  manager.Pause(1, 0);
  manager.Pause(0, 0);
  EXPECT_EQ(host.trace, (Lines{"pause-sounds 1", "pause-sounds 0"}));
}

// Adding a room under an id already in use keeps the first room. RemoveRoom(1, 0) removes room 1
// and leaves room 2.
TEST_F(WorldTest, DuplicateRoomIdKeepsTheFirstRoom) {
  // Registered rooms are the rooms a saved game may name.
  EXPECT_TRUE(host.state.IsRoomDefined(1));
  EXPECT_FALSE(host.state.IsRoomDefined(0xDEAD));
  CRoom* first = manager.FindRoom(1);
  auto* second = new ScriptRoom;
  second->SetOwner(&manager);
  second->SetId(1);
  manager.AddRoom(second, 1);
  EXPECT_EQ(manager.FindRoom(1), first);
  manager.RemoveRoom(1, 0);
  EXPECT_EQ(manager.FindRoom(1), nullptr);
  EXPECT_NE(manager.FindRoom(2), nullptr);
}

// DestroyRooms leaves the current room as its last traced step, even though its event script waits
// forever, and afterwards room 1 can no longer be found.
TEST_F(WorldTest, DestroyingTheRoomsLeavesTheCurrentOneFirst) {
  EnterFirstRoom();
  Room(1).onEvent = [](ScriptRoom& room, const CRoomEvent&) {
    room.WaitUntil([] { return false; }, 0);
    return 1;
  };
  Frame();
  manager.DestroyRooms();
  EXPECT_EQ(host.trace.back(), "leave");
  EXPECT_EQ(manager.GetCurrentRoom(), nullptr);
  EXPECT_EQ(manager.FindRoom(1), nullptr);
  // Ticks and hooks without a room do nothing.
  manager.PostDialogueHook({1, 0, 1, 0, 6});
  Frame();
}

}  // namespace
}  // namespace test
