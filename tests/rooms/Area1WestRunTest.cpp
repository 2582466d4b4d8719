// Rooms 0x10003 and 0x10004 in the real program on the test data set,
// driven by input scripts under the fixed-step clock: from a game saved in
// room 0x10002 with its door open, through the door into room 0x10003
// (wider than the screen, the view follows the hero to its left edge) and
// on into room 0x10004, saving in each; then each of those games loaded. The frame dump shows each
// room and the hero in it; the saves show what each room wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/HeroInFrame.h"
#include "tests/InputScript.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace area1west {
namespace {

constexpr uint32_t kRoom10003Picture = 0x20300;
constexpr uint32_t kRoom10004Picture = 0x20400;

class Area1WestRunTest : public test::RoomRunFixture {};

TEST_F(Area1WestRunTest, ThroughRoom10003IntoRoom10004SavingAndLoadingInEach) {
  ASSERT_TRUE(m_run.Ready());
  tools::SaveGameImage start;
  start.room = 0x10002;
  start.name = u"DOOR";
  start.vars = {{0xD0000005, 1}, {0x2000D, 1}, {0x20003, 1}, {0x2000E, 1}, {0x20001, 1}};
  start.heroX = 230;
  start.heroY = 140;
  start.heroDir = 45;
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), start));

  test::InputScript walk;
  walk.Wait(20);
  walk.Tap(160, 142, 30);  // the start screen's Load opens the menu
  walk.MenuLoad();
  walk.MenuRow(0);
  walk.MenuOk(60);
  walk.Tap(240, 100, 120);  // room 0x10002's open door
  const int inRoom10003 = walk.Frame() - 5;
  walk.SaveFromGame(1, "D", 40);
  // Left along the room, the view following, to its left edge.
  walk.Tap(5, 200, 150);
  walk.Tap(5, 200, 150);
  walk.Tap(20, 100, 150);
  const int inRoom10004 = walk.Frame() - 5;
  walk.SaveFromGame(2, "E", 40);
  walk.Close();
  test::ProgramResult result = Run(walk, "west.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(inRoom10003, kRoom10003Picture));
  // Entered through the door, the view 180 pixels into the room.
  EXPECT_TRUE(test::HeroStandsAt(Frame(inRoom10003), 340 - 180, 194));
  EXPECT_TRUE(Shows(inRoom10004, kRoom10004Picture));
  EXPECT_TRUE(test::HeroStandsAt(Frame(inRoom10004), 304, 180));

  const std::unique_ptr<CSaveState> room10003 = Read(1);
  ASSERT_NE(room10003, nullptr);
  EXPECT_EQ(room10003->GetRoom(), 0x10003u);
  EXPECT_EQ(VarOf(*room10003, 0x30006), 1) << "the room's own came-from flag";
  EXPECT_EQ(VarOf(*room10003, 0x2000D), 0) << "room 0x10002's, taken";
  EXPECT_NEAR(room10003->GetHeroPos().x, 340, 2);
  EXPECT_NEAR(room10003->GetHeroPos().y, 194, 2);
  const std::unique_ptr<CSaveState> room10004 = Read(2);
  ASSERT_NE(room10004, nullptr);
  EXPECT_EQ(room10004->GetRoom(), 0x10004u);
  EXPECT_EQ(VarOf(*room10004, 0x40009), 1);
  EXPECT_EQ(VarOf(*room10004, 0x30006), 0);
  EXPECT_NEAR(room10004->GetHeroPos().x, 304, 2);
  EXPECT_NEAR(room10004->GetHeroPos().y, 180, 2);

  // Each game loaded: the room, with the hero where the game was saved (the
  // view of room 0x10003 as it was saved, 180 pixels into the room).
  struct Load {
    int slot;
    uint32_t picture;
    int heroX;
    int heroY;
  };
  for (const Load& l :
       {Load{1, kRoom10003Picture, 340 - 180, 194}, Load{2, kRoom10004Picture, 304, 180}}) {
    SCOPED_TRACE(l.slot);
    test::InputScript load;
    load.Wait(20);
    load.Tap(160, 142, 30);
    load.MenuLoad();
    load.MenuRow(l.slot);
    load.MenuOk(60);
    const int loaded = load.Frame() - 5;
    load.Close();
    result = Run(load, "load" + std::to_string(l.slot) + ".txt");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(Shows(loaded, l.picture));
    EXPECT_TRUE(test::HeroStandsAt(Frame(loaded), l.heroX, l.heroY));
  }
}

}  // namespace
}  // namespace area1west
