// Rooms 0x20007 and 0x20008 with the hub between them: each entered through
// the hub's exits and left back to it, with the came-from flags each side
// reads and clears, and the news that hands over from one announcement to
// the next.
#include <gtest/gtest.h>

#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"

namespace kit::hub_neighbours {
namespace {

constexpr uint32_t kHub = 0x20006;

class HubNeighboursTest : public RoomKit {
 protected:
  // The hub as in a game under way, not on a new game's arrival.
  void EnterHub() {
    StartGame();
    SetVar(VarNewGameArrival, 0);
    ChangeRoom(kHub);
    Frames(2);
  }
};

TEST_F(HubNeighboursTest, ThroughTheDoorToRoom20007AndBack) {
  EnterHub();
  SetVar(0xB0003, 1);  // the hub's door open
  DoubleTap(40, 100);
  Frames(2);
  ASSERT_EQ(CurrentRoom(), 0x20007u);
  EXPECT_EQ(Var(0xB0007), 0) << "the hub's flag read and cleared";
  EXPECT_EQ(Var(0xC0005), 1);
  EXPECT_EQ(Hero().pos, Point(238, 186));
  DoubleTap(260, 220);
  Frames(2);
  ASSERT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Var(0xC0005), 0) << "the hub read and cleared it";
  EXPECT_EQ(Var(0xB0007), 1);
}

TEST_F(HubNeighboursTest, ThroughTheLeftEdgeToRoom20008AndBack) {
  EnterHub();
  const size_t tracks = Journal("track").size();
  DoubleTap(5, 200);
  Frames(2);
  ASSERT_EQ(CurrentRoom(), 0x20008u);
  EXPECT_EQ(Var(0xB0007), 0);
  EXPECT_EQ(Var(0xD0004), 1);
  EXPECT_EQ(Hero().pos, OnWalkGrid({285, 230}));
  EXPECT_EQ(Journal("track").size(), tracks) << "the hub's music goes on";
  DoubleTap(315, 200);
  Frames(2);
  ASSERT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Var(0xD0004), 0) << "the hub read and cleared it";
}

TEST_F(HubNeighboursTest, OnlyTheLatestNewsStands) {
  // The direct move's news first, then the corner scene's replaces it, and
  // stays across a visit to the hub.
  StartGame();
  SetVar(VarNewGameArrival, 0);
  SetVar(0xB0007, 1);
  SetVar(0xB0012, 1);
  Scene().SetTextEnabled(12157, true);
  ChangeRoom(0x20007);
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(2);
  EXPECT_EQ(Var(0xD000000E), 1);
  Say(12143);
  ASSERT_TRUE(RunUntilTalkDone());
  Frames(2);
  EXPECT_EQ(Var(0xD0000011), 1);
  EXPECT_EQ(Var(0xD000000E), 0);
  DoubleTap(260, 220);
  Frames(2);
  ASSERT_EQ(CurrentRoom(), kHub);
  EXPECT_EQ(Var(0xD0000011), 1);
}

}  // namespace
}  // namespace kit::hub_neighbours
