// Room 0x20002's after-line hooks whose clips stand in for the hero: while
// the clip of line 7050 plays the hero is hidden, and line 7082 plays the
// character's clip backward before the hero comes back.
#include "objects/AnimSprite.h"
#include "tests/rooms/RoomTestHelpers.h"

namespace kit::room20002doubles {
namespace {

using Room20002DoublesTest = RoomTest;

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

}  // namespace
}  // namespace kit::room20002doubles
