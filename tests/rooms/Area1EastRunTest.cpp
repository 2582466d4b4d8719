// Rooms 0x10005 and 0x10006 in the real program on the test data set,
// driven by input scripts under the fixed-step clock. A game saved on the
// travel map goes to room 0x10005, is saved there and comes back to the
// map; the game saved in room 0x10005 is loaded and saved again. A game
// saved in room 0x10006 during its conversation is loaded: the room opens
// the conversation again (the menu does not open while it runs, so the
// visit offers no moment to save) and sends the hero on to room 0x10002
// once it is over. The frame dump shows each room; the saves show
// what each room wrote.
#include <gtest/gtest.h>

#include <memory>

#include "tests/rooms/RoomRunFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace area1east {

constexpr uint32_t kRoom10005Picture = 0x20400;
constexpr uint32_t kRoom10006Picture = 0x23700;
constexpr uint32_t kRoom10002Picture = 0x20100;

tools::SaveGameImage MapSave() {
  tools::SaveGameImage image;
  image.room = 0x10001;
  image.name = u"MAP";
  image.vars = {{0xD0000005, 1}, {0x10002, 1}};
  image.heroX = 60;
  image.heroY = 174;
  image.heroDir = 270;
  return image;
}

// Saved while the room's conversation ran: it counts as started, and is not
// over.
tools::SaveGameImage Room10006Save() {
  tools::SaveGameImage image;
  image.room = 0x10006;
  image.name = u"TALK";
  image.vars = {{0xD0000005, 1}, {0x2A0001, 1}, {0x2A0002, 1}, {0x2A0003, 0}};
  image.heroX = 180;
  image.heroY = 203;
  image.heroDir = 270;
  return image;
}

using Area1EastRunTest = test::RoomRunFixture;

TEST_F(Area1EastRunTest, FromTheMapToRoom10005AndBackSavedAndLoadedThere) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), MapSave()));
  test::InputScript tour;
  Load(tour, 0);
  const int onMap = tour.Frame() - 5;
  tour.Tap(20, 100, 120);  // the map's place of room 0x10005
  const int inRoom10005 = tour.Frame() - 5;
  tour.SaveFromGame(1, "E", 40);
  tour.Tap(310, 150, 150);  // the right-hand edge, back to the map
  const int back = tour.Frame() - 5;
  tour.Close();
  test::ProgramResult result = Run(tour, "tour.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(onMap, kMapPicture));
  EXPECT_TRUE(Shows(inRoom10005, kRoom10005Picture));
  EXPECT_TRUE(Shows(back, kMapPicture));

  const std::unique_ptr<CSaveState> saved = Read(1);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x10005u);
  EXPECT_EQ(VarOf(*saved, 0x50003), 1) << "the room's own came-from flag";
  EXPECT_EQ(VarOf(*saved, 0x10002), 0) << "the map's, taken";

  // The game saved in room 0x10005, loaded and saved again at once.
  test::InputScript again;
  Load(again, 1);
  const int loaded = again.Frame() - 5;
  again.SaveFromGame(2, "F", 40);
  again.Close();
  result = Run(again, "again.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kRoom10005Picture));
  const std::unique_ptr<CSaveState> reloaded = Read(2);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->GetRoom(), 0x10005u);
  EXPECT_EQ(reloaded->GetVars(), saved->GetVars());
  EXPECT_EQ(reloaded->GetHeroPos().x, saved->GetHeroPos().x);
  EXPECT_EQ(reloaded->GetHeroPos().y, saved->GetHeroPos().y);
}

TEST_F(Area1EastRunTest, AGameSavedDuringRoom10006sConversationEndsInRoom10002) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), Room10006Save()));
  test::InputScript script;
  Load(script, 0);
  const int inRoom10006 = script.Frame() - 5;
  script.Wait(1200);
  const int after = script.Frame();
  script.Close();
  const test::ProgramResult result = Run(script, "room10006.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(inRoom10006, kRoom10006Picture));
  int leftAt = -1;
  for (int frame = inRoom10006; frame < after && leftAt < 0; frame += 20) {
    if (Shows(frame, kRoom10002Picture)) leftAt = frame;
  }
  EXPECT_GT(leftAt, inRoom10006) << "the conversation ran again and ended";
}

}  // namespace area1east
