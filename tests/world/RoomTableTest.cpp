// The room table, and the start and end screens over it.
#include <typeindex>

#include "rooms/RoomTable.h"
#include "rooms/area1_map/MapRoom.h"
#include "rooms/area1_map/Room100001.h"
#include "rooms/area1_map/Room100002.h"
#include "rooms/area1_map/Room10002.h"
#include "rooms/area1_map/Room10003.h"
#include "rooms/area1_map/Room10004.h"
#include "rooms/area1_map/Room10005.h"
#include "rooms/area1_map/Room10006.h"
#include "rooms/area1_map/Room200001.h"
#include "rooms/area1_map/Room40001.h"
#include "rooms/area1_map/Room80001.h"
#include "rooms/area1_map/Room80002.h"
#include "rooms/area1_map/Room80003.h"
#include "rooms/area2/Room20001.h"
#include "rooms/area2/Room20002.h"
#include "rooms/area2/Room20003.h"
#include "rooms/area2/Room20004.h"
#include "rooms/area2/Room20005.h"
#include "rooms/last_chapter/EndRoom.h"
#include "rooms/last_chapter/Room1000001.h"
#include "rooms/last_chapter/Room400001.h"
#include "rooms/last_chapter/Room400002.h"
#include "rooms/last_chapter/Room400003.h"
#include "rooms/last_chapter/Room400004.h"
#include "rooms/last_chapter/Room400005.h"
#include "rooms/last_chapter/Room400006.h"
#include "rooms/last_chapter/Room800001.h"
#include "rooms/last_chapter/Room800002.h"
#include "rooms/last_chapter/Room800003.h"
#include "rooms/last_chapter/Room800004.h"
#include "rooms/last_chapter/Room800005.h"
#include "rooms/last_chapter/Room800006.h"
#include "rooms/last_chapter/Room800007.h"
#include "rooms/opening/Room20006.h"
#include "rooms/opening/Room20007.h"
#include "rooms/opening/Room20008.h"
#include "rooms/opening/Room20009.h"
#include "rooms/opening/Room2000A.h"
#include "rooms/opening/Room2000B.h"
#include "rooms/opening/StartRoom.h"
#include "tests/world/WorldFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

struct ExpectedRoom {
  uint32_t id;
  std::type_index type;
};

TEST(RoomTableTest, RegistersTheFortyRoomsInOrder) {
  const ExpectedRoom expected[] = {
      {0x10000001, typeid(CStartRoom)}, {0x10000002, typeid(CEndRoom)},
      {0x10002, typeid(CRoom10002)},    {0x10003, typeid(CRoom10003)},
      {0x10004, typeid(CRoom10004)},    {0x10005, typeid(CRoom10005)},
      {0x10006, typeid(CRoom10006)},    {0x20001, typeid(CRoom20001)},
      {0x20002, typeid(CRoom20002)},    {0x20003, typeid(CRoom20003)},
      {0x20004, typeid(CRoom20004)},    {0x20005, typeid(CRoom20005)},
      {0x20006, typeid(CRoom20006)},    {0x20007, typeid(CRoom20007)},
      {0x20008, typeid(CRoom20008)},    {0x20009, typeid(CRoom20009)},
      {0x2000A, typeid(CRoom2000A)},    {0x200001, typeid(CRoom200001)},
      {0x2000B, typeid(CRoom2000B)},    {0x40001, typeid(CRoom40001)},
      {0x80001, typeid(CRoom80001)},    {0x80002, typeid(CRoom80002)},
      {0x80003, typeid(CRoom80003)},    {0x10001, typeid(CMapRoom)},
      {0x100001, typeid(CRoom100001)},  {0x100002, typeid(CRoom100002)},
      {0x400001, typeid(CRoom400001)},  {0x400002, typeid(CRoom400002)},
      {0x400003, typeid(CRoom400003)},  {0x400005, typeid(CRoom400005)},
      {0x400004, typeid(CRoom400004)},  {0x400006, typeid(CRoom400006)},
      {0x800001, typeid(CRoom800001)},  {0x800002, typeid(CRoom800002)},
      {0x800003, typeid(CRoom800003)},  {0x800005, typeid(CRoom800005)},
      {0x800004, typeid(CRoom800004)},  {0x800006, typeid(CRoom800006)},
      {0x800007, typeid(CRoom800007)},  {0x1000001, typeid(CRoom1000001)},
  };
  const auto table = GetRoomTable();
  ASSERT_EQ(table.size(), 40u);
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(table[i].id, expected[i].id);
    std::unique_ptr<CRoom> room(table[i].create());
    EXPECT_EQ(std::type_index(typeid(*room)), expected[i].type);
    EXPECT_EQ(room->GetType(), static_cast<uint32_t>(RES_ROOM));
    EXPECT_EQ(room->GetSubtype(), static_cast<uint32_t>(SUB_ROOM));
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

// Both screens request the menu with pause mode 1 and return 0: the menu
// opens at the end of the tick and ends the room's threads; leaving the menu
// gives fresh threads, and the next tick asks for the menu again.
TEST_F(RoomTableWorldTest, StartAndEndScreensOpenTheMenuInModeOne) {
  for (uint32_t id : {kStartRoomId, kEndRoomId}) {
    SCOPED_TRACE(id);
    manager.ChangeRoom(id, 1);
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
    EXPECT_EQ(host.trace, (Lines{"menu", "pause-sounds 1"}));
    manager.Pause(0, 0);
  }
}

}  // namespace
}  // namespace test
