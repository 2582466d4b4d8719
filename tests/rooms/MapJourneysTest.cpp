// Each journey on the travel map in both directions, through the rooms
// themselves: a double tap on a place enters its room, whose own exit to
// the map (double tapped) brings the hero back to that place's point on
// the map, facing away from where he came from, his came-from flag taken.
#include <gtest/gtest.h>

#include "tests/kit/RoomKit.h"
#include "tests/rooms/HeroAtRest.h"

namespace kit {
namespace mapjourneystest {

constexpr uint32_t kMap = 0x10001;

class MapJourneysTest : public RoomKit {};

TEST_F(MapJourneysTest, EachPlaceLeadsToItsRoomAndItsRoomBackToThePlace) {
  struct Case {
    const char* name;
    // What the story has opened; room 0x10005's first arrival animation
    // played already, so that its edge answers at once.
    VarValues vars;
    Point place;
    uint32_t room;
    Point roomExit;
    uint32_t cameFrom;
    Point back;
    int facing;
  };
  const Case cases[] = {
      {"0x10005", {{0x50005, 1}}, {20, 100}, 0x10005, {310, 170}, 0x50003, {60, 174}, 270},
      {"0x20001", {}, {200, 100}, 0x20001, {340, 120}, 0x60006, {158, 111}, 90},
      {"0x20008", {}, {200, 130}, 0x20008, {5, 180}, 0xD0004, {154, 126}, 90},
      {"0x80001 by its east edge",
       {{0x110004, 1}},
       {140, 72},
       0x80001,
       {315, 180},
       0x110002,
       {117, 82},
       0},
      {"0x80001 by its west edge",
       {{0x110001, 1}, {0x110003, 1}},
       {140, 72},
       0x80001,
       {10, 110},
       0x110002,
       {149, 65},
       225},
      {"0x100001",
       {{0x15000D, 1}, {0x110001, 1}},
       {77, 27},
       0x100001,
       {200, 130},
       0x140001,
       {118, 61},
       270},
      {"0x40001", {}, {77, 72}, 0x40001, {5, 120}, 0x100007, {57, 87}, 0},
      {"0x200001",
       {{0xF0008, 1}, {0x15000E, 1}},
       {87, 187},
       0x200001,
       {25, 100},
       0x160001,
       {100, 180},
       45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRoomScenario({.name = c.name, .room = kMap, .vars = c.vars});
    DoubleTap(c.place.x, c.place.y);
    ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == c.room; }, 20));
    Frames(5);
    DoubleTap(c.roomExit.x, c.roomExit.y);
    ASSERT_TRUE(RunUntil([&] { return CurrentRoom() == kMap; }, 20));
    Frames(20);
    // The hero stands on the even point of the walk map at or before the
    // place's point.
    EXPECT_EQ(Hero().pos, OnWalkGrid(c.back));
    EXPECT_TRUE(HeroAtRestFacing(*Scene().GetHero(), c.facing));
    EXPECT_TRUE(Hero().visible);
    EXPECT_EQ(Var(c.cameFrom), 0);
  }
}

}  // namespace mapjourneystest
}  // namespace kit
