// The room table, and the start and end screens over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <typeindex>

#include "rooms/RoomTable.h"
#include "rooms/area1_map/MapRoom.h"
#include "rooms/last_chapter/EndRoom.h"
#include "rooms/opening/StartRoom.h"
#include "tests/world/WorldFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Forty rooms of forty classes. Each numbered room's class carries its
// number (CRoom2000A is room 0x2000A), so a row that builds another room's
// class shows in the name.
TEST(RoomTableTest, EachRowBuildsItsOwnRoomClass) {
  const auto table = GetRoomTable();
  ASSERT_EQ(table.size(), 40u);
  std::set<uint32_t> ids;
  std::set<std::type_index> classes;
  for (const CRoomTableRow& row : table) {
    SCOPED_TRACE(testing::Message() << std::hex << row.id);
    ids.insert(row.id);
    std::unique_ptr<CRoom> room(row.create());
    ASSERT_NE(room, nullptr);
    const CRoom& object = *room;
    classes.insert(typeid(object));
    EXPECT_EQ(room->GetType(), static_cast<uint32_t>(RES_ROOM));
    EXPECT_EQ(room->GetSubtype(), static_cast<uint32_t>(SUB_ROOM));
    const std::string name = typeid(object).name();
    if (row.id == kStartRoomId) {
      EXPECT_EQ(std::type_index(typeid(object)), std::type_index(typeid(CStartRoom)));
    } else if (row.id == kEndRoomId) {
      EXPECT_EQ(std::type_index(typeid(object)), std::type_index(typeid(CEndRoom)));
    } else if (row.id == 0x10001) {
      EXPECT_EQ(std::type_index(typeid(object)), std::type_index(typeid(CMapRoom)));
    } else {
      // The class's own name as the mangled name spells it, with its length
      // first, whether or not it stands in a namespace of its room.
      char own[24];
      std::snprintf(own, sizeof own, "CRoom%X", row.id);
      const std::string spelled = std::to_string(std::strlen(own)) + own;
      EXPECT_NE(name.find(spelled), std::string::npos) << name;
    }
  }
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(classes.size(), 40u);
}

// The order of registration is not the order of the numbers: the start and
// end screens come first, room 0x200001 between 0x2000A and 0x2000B, the map
// room 24th, 0x400005 and 0x800005 before their 4, and the last chapter's
// room 0x1000001 last.
TEST(RoomTableTest, RegistrationOrder) {
  const auto table = GetRoomTable();
  ASSERT_EQ(table.size(), 40u);
  const std::pair<size_t, uint32_t> places[] = {
      {1, kStartRoomId}, {2, kEndRoomId}, {3, 0x10002},    {17, 0x2000A},  {18, 0x200001},
      {19, 0x2000B},     {24, 0x10001},   {29, 0x400003},  {30, 0x400005}, {31, 0x400004},
      {36, 0x800005},    {37, 0x800004},  {40, 0x1000001},
  };
  for (const auto& [registration, id] : places) {
    EXPECT_EQ(table[registration - 1].id, id) << "registration " << registration;
  }
}

class RoomTableWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClockSetFixedStep(40);
    host.onMenu = [this] { manager.Pause(1, manager.GetRequestMode()); };
    manager.CreateRooms();
  }
  void TearDown() override {
    manager.DestroyRooms();
    ClockSetFixedStep(0);
  }
  void Frame() {
    ClockAdvanceFrame();
    manager.Tick(EVT_NONE, 0, 0, 0, 0, 0, 0);
  }

  TestHost host;
  CRoomManager manager{&host};
};

TEST_F(RoomTableWorldTest, CreateRoomsOwnsEveryRoomAndEntersTheStartScreen) {
  for (const CRoomTableRow& row : GetRoomTable()) {
    CRoom* room = manager.FindRoom(row.id);
    ASSERT_NE(room, nullptr) << row.id;
    EXPECT_EQ(room->GetId(), row.id);
    EXPECT_EQ(room->GetOwner(), &manager);
    EXPECT_TRUE(room->IsChanged());
  }
  EXPECT_EQ(manager.GetCurrentRoom(), manager.FindRoom(kStartRoomId));
  EXPECT_EQ(host.state.GetRoom(), kStartRoomId);
  EXPECT_EQ(host.trace,
            (Lines{"busy 11", "long-press 0", "hero-inventory 0", "lists", "flush", "busy 00"}));
}

// The end screen plays its closing cutscene (here a host that has none
// reports it done at once), then requests the menu with pause mode 1 and
// returns 0: the menu opens at the end of the tick and ends the room's
// threads; leaving the menu gives fresh threads, and the next ticks play
// the cutscene and ask for the menu again.
TEST_F(RoomTableWorldTest, EndScreenOpensTheMenuInModeOne) {
  manager.ChangeRoom(kEndRoomId, 1);
  host.trace.clear();
  Frame();
  EXPECT_EQ(host.trace, Lines{"cutscene"});
  host.trace.clear();
  Frame();
  EXPECT_EQ(host.trace, (Lines{"menu", "pause-sounds 1"}));
  EXPECT_EQ(manager.GetRequestMode(), 1);
  EXPECT_TRUE(manager.GetCurrentRoom()->IsPaused());
  EXPECT_TRUE(host.itemScriptTypes.empty());
  Frame();
  manager.Pause(0, 0);
  host.trace.clear();
  Frame();
  Frame();
  EXPECT_EQ(host.trace, (Lines{"cutscene", "menu", "pause-sounds 1"}));
  manager.Pause(0, 0);
}

// Without saved games the start screen starts a new game on its first tick:
// the opening cutscene, then room 0x20006 with the new game's arrival.
TEST_F(RoomTableWorldTest, StartScreenWithoutSavedGamesStartsANewGame) {
  EXPECT_EQ(manager.GetCurrentRoom()->GetId(), kStartRoomId);
  host.trace.clear();
  Frame();
  EXPECT_EQ(host.Lines("cutscene"), Lines{"cutscene"});
  Frame();
  Frame();
  ASSERT_EQ(manager.GetCurrentRoom()->GetId(), 0x20006u);
  EXPECT_EQ(host.state.GetVar(0xD0000017), 0);
  EXPECT_EQ(host.state.GetVar(0xB0008), 1) << "the room's arrival switch";
  EXPECT_EQ(host.Lines("long-press"), Lines{"long-press 1"}) << "switched on again on leaving";
}

}  // namespace
}  // namespace test
