// Game variables, items and the inventory, and the copy into and out of a
// saved-game snapshot.
#include <gtest/gtest.h>

#include <map>

#include "world/GameState.h"
#include "world/SaveState.h"

namespace {

using Ids = std::vector<uint32_t>;

// GetVar reads 0 for an id never set, while HasVar stays false, so only HasVar tells an unset
// variable from one holding 0. InitVar writes only when the id is absent: the 5 set first survives
// InitVar(…, 0), and 3 survives a second InitVar with 4.
TEST(GameStateTest, VariablesReadZeroUntilSetAndInitVarKeepsTheFirstValue) {
  CGameState state;
  EXPECT_EQ(state.GetVar(0x170001), 0);
  EXPECT_FALSE(state.HasVar(0x170001));
  state.SetVar(0x170001, 5);
  state.InitVar(0x170001, 0);
  EXPECT_EQ(state.GetVar(0x170001), 5);
  state.InitVar(0xE0000001, 3);
  state.InitVar(0xE0000001, 4);
  EXPECT_EQ(state.GetVar(0xE0000001), 3);
  // With a second argument of 0, EraseVar removes only the named id. The call after it, with id 0
  // and second argument 1, also removes the variable that was left.
  state.EraseVar(0x170001, 0);
  EXPECT_FALSE(state.HasVar(0x170001));
  EXPECT_TRUE(state.HasVar(0xE0000001));
  state.EraseVar(0, 1);
  EXPECT_FALSE(state.HasVar(0xE0000001));
}

// Ownership maps an item id to a flag. AddItem before any DefineItem already gives the item flag
// 1, and a later DefineItem keeps both that flag and the first icon, while a fresh definition
// starts at 0.
TEST(GameStateTest, DefiningAnItemKeepsTheFirstIconAndAnExistingOwnership) {
  CGameState state;
  state.AddItem(0xA0001);
  state.DefineItem(0xA0001, 0x40001);
  state.DefineItem(0xA0001, 0x40002);
  ASSERT_NE(state.FindItem(0xA0001), nullptr);
  EXPECT_EQ(state.FindItem(0xA0001)->iconEntryId, 0x40001u);
  EXPECT_EQ(state.GetOwnership().at(0xA0001), 1u);
  state.DefineItem(0xA0002, 0x40002);
  EXPECT_EQ(state.GetOwnership().at(0xA0002), 0u);
  // As with variables, UndefineItem(id, 0) drops one item's definition and its ownership entry,
  // and UndefineItem(0, 1) empties the ownership map.
  state.UndefineItem(0xA0001, 0);
  EXPECT_EQ(state.FindItem(0xA0001), nullptr);
  EXPECT_EQ(state.GetOwnership().count(0xA0001), 0u);
  state.UndefineItem(0, 1);
  EXPECT_TRUE(state.GetOwnership().empty());
}

// The inventory order is a list that may hold one id twice. AddItem appends, and RemoveItem(1, 0)
// takes out the first 1, turning {1, 2, 1} into {2, 1}.
TEST(GameStateTest, InventoryOrderFollowsAddRemoveAndReplace) {
  CGameState state;
  state.AddItem(1);
  state.AddItem(2);
  state.AddItem(1);
  EXPECT_EQ(state.GetInventory(), (Ids{1, 2, 1}));
  state.RemoveItem(1, 0);
  EXPECT_EQ(state.GetInventory(), (Ids{2, 1}));
  // An item never defined gets an ownership entry 0.
  state.RemoveItem(9, 0);
  EXPECT_EQ(state.GetOwnership().at(9), 0u);
  // The new item takes the old one's place.
  state.AddItem(3);
  state.AddItem(5);
  state.AddItem(4);
  // Trace: the order is {2, 1, 3, 5, 4}. ReplaceItem(3, 4) drops the 4 at the end and writes 4
  // where 3 stood, giving {2, 1, 4, 5}, with 3 flagged 0 and 4 flagged 1.
  state.ReplaceItem(3, 4);
  EXPECT_EQ(state.GetInventory(), (Ids{2, 1, 4, 5}));
  EXPECT_EQ(state.GetOwnership().at(3), 0u);
  EXPECT_EQ(state.GetOwnership().at(4), 1u);
  // An old item not in the order: the new one leaves the order, still owned.
  state.AddItem(6);
  state.ReplaceItem(7, 6);
  EXPECT_EQ(state.GetInventory(), (Ids{2, 1, 4, 5}));
  EXPECT_EQ(state.GetOwnership().at(6), 1u);
  // RemoveItem(0, 1) empties the order and sets every ownership entry to 0, including those of
  // items replaced or never defined.
  state.RemoveItem(0, 1);
  EXPECT_TRUE(state.GetInventory().empty());
  for (const auto& [id, flag] : state.GetOwnership()) EXPECT_EQ(flag, 0u) << id;
}

// Serialize's second argument picks the direction: 1 writes this state into the snapshot and 0
// reads the snapshot into it. Both return 1 when they succeed.
TEST(GameStateTest, RoundTripsThroughASnapshot) {
  CGameState saved;
  saved.SetVar(0xE0000002, -7);
  saved.SetVar(0x10001, 1);
  saved.SetVar(0xD0000014, 0);
  saved.DefineItem(0xA0001, 0x40001);
  saved.DefineItem(0xA0002, 0x40002);
  saved.AddItem(0xA0002);
  saved.AddItem(0xA0001);
  saved.SetRoom(0x20006);
  saved.SetHeroPos(-3, 200);
  saved.SetHeroDir(135);
  saved.SetCameraPos(160, 0);
  saved.SetInventoryScroll(2);
  CSaveState snapshot;
  ASSERT_EQ(saved.Serialize(&snapshot, 1), 1);
  // The snapshot keeps variables sorted by id, so 0x10001 comes first although it was set second.
  // The two defined items give two item-flag entries.
  EXPECT_EQ(snapshot.GetVars().begin()->first, 0x10001u);
  EXPECT_EQ(snapshot.GetItemFlags().size(), 2u);

  // The loading side must already have the saved room registered and the saved items defined. Its
  // own variable 0x999 and carried item 0xA0003 do not survive the read.
  CGameState loaded;
  loaded.DefineRoom(0x20006);
  loaded.DefineItem(0xA0001, 0x40001);
  loaded.DefineItem(0xA0002, 0x40002);
  loaded.SetVar(0x999, 1);
  loaded.DefineItem(0xA0003, 0x40003);
  loaded.AddItem(0xA0003);
  // SetLoading marks the state as taking a load, and the successful read clears that mark, as the
  // IsLoading check shows.
  loaded.SetLoading();
  ASSERT_EQ(loaded.Serialize(&snapshot, 0), 1);
  EXPECT_EQ(loaded.GetRoom(), 0x20006u);
  EXPECT_FALSE(loaded.HasVar(0x999));
  EXPECT_EQ(loaded.GetVar(0xE0000002), -7);
  // A variable saved with the value 0 still comes back as present.
  EXPECT_TRUE(loaded.HasVar(0xD0000014));
  EXPECT_EQ(loaded.GetInventory(), (Ids{0xA0002, 0xA0001}));
  EXPECT_EQ(loaded.GetOwnership().at(0xA0003), 0u);
  EXPECT_EQ(loaded.GetHeroPos().x, -3);
  EXPECT_EQ(loaded.GetHeroPos().y, 200);
  EXPECT_EQ(loaded.GetHeroDir(), 135);
  EXPECT_EQ(loaded.GetCameraPos().x, 160);
  EXPECT_EQ(loaded.GetInventoryScroll(), 2);
  EXPECT_FALSE(loaded.IsLoading());

  // Saving the loaded state again gives the same snapshot.
  CSaveState again;
  // Writing the loaded state out again gives the same variables and inventory as the first
  // snapshot. A null snapshot makes Serialize return 0.
  loaded.Serialize(&again, 1);
  EXPECT_EQ(again.GetVars(), snapshot.GetVars());
  EXPECT_EQ(again.GetInventory(), snapshot.GetInventory());
  EXPECT_EQ(loaded.Serialize(nullptr, 1), 0);
}

// The snapshot's item flags play no part in the load. 0xA0004, flagged 0 but carried, and 0xA0005,
// carried but flagged nowhere, both become owned. 0xA0006, flagged 1 but not carried, becomes not
// owned.
TEST(GameStateTest, LoadRebuildsOwnershipFromTheOrderAlone) {
  CSaveState snapshot;
  snapshot.SetRoom(0x20006);
  snapshot.GetInventory() = {0xA0005, 0xA0004};
  snapshot.GetItemFlags() = {{0xA0004, 0}, {0xA0006, 1}};
  CGameState state;
  state.DefineRoom(0x20006);
  // Each icon id is the item id minus 0x60000, for example 0xA0004 gives 0x40004.
  for (uint32_t item : {0xA0004, 0xA0005, 0xA0006}) state.DefineItem(item, item - 0x60000);
  state.Serialize(&snapshot, 0);
  EXPECT_EQ(state.GetInventory(), (Ids{0xA0005, 0xA0004}));
  EXPECT_EQ(state.GetOwnership().at(0xA0004), 1u);
  EXPECT_EQ(state.GetOwnership().at(0xA0005), 1u);
  EXPECT_EQ(state.GetOwnership().at(0xA0006), 0u);
}

// TakeRestored reports whether a load has finished since the mark was last taken. An argument of 0
// only peeks, and 1 also clears it, so one load answers 1, 1, 1 and then 0.
TEST(GameStateTest, RestoredMarkIsPeekedFreelyAndTakenOnce) {
  CGameState state;
  state.DefineRoom(0x20006);
  CSaveState snapshot;
  snapshot.SetRoom(0x20006);
  // Before any load there is no mark, even when it is taken.
  EXPECT_EQ(state.TakeRestored(1), 0);
  state.Serialize(&snapshot, 0);
  EXPECT_EQ(state.TakeRestored(0), 1);
  EXPECT_EQ(state.TakeRestored(0), 1);
  EXPECT_EQ(state.TakeRestored(1), 1);
  EXPECT_EQ(state.TakeRestored(1), 0);
  // Saving clears it too.
  state.Serialize(&snapshot, 0);
  state.Serialize(&snapshot, 1);
  EXPECT_EQ(state.TakeRestored(0), 0);
}

// A saved game naming a room or holding an item that this game does not
// have is refused whole: the running game keeps every variable, item and
// position. What its ownership map names does not matter: the load rebuilds
// ownership from the inventory.
TEST(GameStateTest, LoadRefusesUnknownRoomsAndItemsAndChangesNothing) {
  struct Case {
    const char* what;
    uint32_t room;
    Ids inventory;
    std::map<uint32_t, uint32_t> ownership;
    bool accepted;
  };
  const Case cases[] = {
      {"known room and items", 0x20006, {0xA0001}, {{0xA0001, 1}, {0xA0002, 0}}, true},
      {"room never registered", 0x20099, {0xA0001}, {}, false},
      {"room 0", 0, {}, {}, false},
      {"item never defined", 0x20006, {0xA0001, 0xA0777}, {}, false},
      {"item never defined, only in the ownership map",
       0x20006,
       {0xA0001},
       {{0xA0001, 0}, {0xA0777, 1}},
       true},
  };
  // Each case starts from a fresh state in room 0x20007 that holds a variable, an item and a hero
  // position and is marked as loading, so a refused load can be checked to have changed none of
  // them.
  for (const Case& c : cases) {
    CGameState state;
    state.DefineRoom(0x20006);
    state.DefineRoom(0x20007);
    state.DefineItem(0xA0001, 0x40001);
    state.DefineItem(0xA0002, 0x40002);
    state.SetRoom(0x20007);
    state.SetVar(0x70001, 4);
    state.AddItem(0xA0002);
    state.SetHeroPos(10, 20);
    state.SetLoading();

    CSaveState snapshot;
    snapshot.SetRoom(c.room);
    snapshot.GetInventory() = c.inventory;
    snapshot.GetItemFlags() = c.ownership;
    snapshot.GetVars() = {{0x70002, 9}};
    snapshot.SetHeroPos(-5, 7);
    EXPECT_EQ(state.Serialize(&snapshot, 0), c.accepted ? 1 : 0) << c.what;
    if (c.accepted) {
      EXPECT_EQ(state.GetRoom(), c.room) << c.what;
      EXPECT_EQ(state.GetInventory(), c.inventory) << c.what;
      // On acceptance, ownership is rebuilt from the order. Carried 0xA0001 is 1, defined but
      // uncarried 0xA0002 is 0, and the snapshot's 0xA0777 entry leaves no trace.
      EXPECT_EQ(state.GetOwnership(), (std::map<uint32_t, uint32_t>{{0xA0001, 1}, {0xA0002, 0}}))
          << c.what;
      continue;
    }
    // A refused load also keeps the loading mark and sets no restored mark.
    EXPECT_EQ(state.GetRoom(), 0x20007u) << c.what;
    EXPECT_EQ(state.GetVar(0x70001), 4) << c.what;
    EXPECT_FALSE(state.HasVar(0x70002)) << c.what;
    EXPECT_EQ(state.GetInventory(), (Ids{0xA0002})) << c.what;
    EXPECT_EQ(state.GetHeroPos().x, 10) << c.what;
    EXPECT_TRUE(state.IsLoading()) << c.what;
    EXPECT_EQ(state.TakeRestored(0), 0) << c.what;
  }
}

}  // namespace
