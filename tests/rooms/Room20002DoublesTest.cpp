// Room 0x20002's after-line hooks whose clips stand in for the hero: while
// the clip of line 7050 plays the hero is hidden, and line 7082 plays the
// character's clip backward before the hero comes back.
#include <gtest/gtest.h>

#include "objects/Actor.h"
#include "objects/AnimSprite.h"
#include "tests/kit/RoomKit.h"

namespace kit::room20002doubles {
namespace {

using Room20002DoublesTest = RoomKit;

TEST_F(Room20002DoublesTest, TheHeroHidesWhileItsDoublePlays) {
  EnterRoomWith(0x20002, {});
  Hook(false, 7050, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Object(0x20719).visible; }, 20));
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Clip(0x20719)->m_nRepeat, 3u);
  EXPECT_EQ(Clip(0x20719)->GetFps(), 3);
  ASSERT_TRUE(RunUntil([&] { return !Object(0x20719).visible; }, 400));
  EXPECT_TRUE(Hero().visible);

  EnterRoomWith(0x20002, {});
  Hook(false, 7082, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Object(0x20714).visible; }, 20));
  EXPECT_EQ(Clip(0x20714)->GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(Clip(0x20714)->m_nDirection, 1);
  EXPECT_EQ(Clip(0x20714)->GetFps(), 4);
  ASSERT_TRUE(RunUntil([&] { return !Object(0x20714).visible; }, 400));
  EXPECT_TRUE(Hero().visible);
}

// Line 7067 hides the hero before its first line; after its eleventh he
// shows between the sitter's clip and the other's, turns to 45 there, and
// is hidden again while the other's clip stands in for him.
TEST_F(Room20002DoublesTest, After7067TheHeroShowsToTurnBetweenTheClips) {
  EnterRoomWith(0x20002, {});
  Scene().GetHero()->m_nFacing = 270;
  Scene().GetHero()->m_nWantedFacing = 270;
  Hook(true, 7067, 0, 5);
  ASSERT_FALSE(Hero().visible);
  Hook(false, 7067, 10, 0);
  bool shownBetween = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        shownBetween = shownBetween ||
                       (Hero().visible && !Object(0x20717).visible && !Object(0x20714).visible);
        return Var(0x70006) == 1;
      },
      400));
  EXPECT_TRUE(shownBetween);
  EXPECT_FALSE(Hero().visible);
  EXPECT_EQ(Hero().facing, 45);
}

}  // namespace
}  // namespace kit::room20002doubles
