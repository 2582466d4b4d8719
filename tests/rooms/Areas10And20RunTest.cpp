// Rooms 0x100001, 0x100002 and 0x200001 in the real program on the test
// data set, driven by an input script under the fixed-step clock: from a
// game saved on the travel map with both ways open, the hero goes north
// into room 0x100001 and on to room 0x100002, back to the map (which writes
// the side of area 0x8) and south into room 0x200001, saving in each room;
// each save is then loaded from the game's menu and saved again. The frame
// dump shows each room; the saves show what each room wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/InputScript.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/StorySaves.h"
#include "world/SaveState.h"

namespace {

// A bound that only a hang reaches.
constexpr int kAreas10And20Frames = 4000;
constexpr uint32_t kRoom100001Picture = 0x21400;
constexpr uint32_t kRoom100002Picture = 0x21500;
constexpr uint32_t kRoom200001Picture = 0x21600;

tools::SaveGameImage MapSave() {
  tools::SaveGameImage image = tools::HubAfterTheArrival();
  image.room = 0x10001;
  image.name = u"MAP";
  // The map's came-from flag; the way north (room 0x80001's passage and
  // room 0x20003's line) and the way south open.
  for (auto var : {std::pair<uint32_t, int32_t>{0x10002, 1},
                   {0x110001, 1},
                   {0x15000D, 1},
                   {0x15000E, 1},
                   {0xF0008, 1},
                   {0x110004, 1}}) {
    image.vars.push_back(var);
  }
  image.heroX = 154;
  image.heroY = 126;
  image.heroDir = 0;
  return image;
}

// From the game: a save over a row that holds one already, the overwrite
// question answered with its OK.
void SaveOver(test::InputScript& script, int row, const std::string& name, int wait) {
  script.Key("up", 45);
  script.MenuSave();
  script.MenuRow(row, 15);
  script.MenuType(name, 15);
  script.MenuOk(30);
  script.Tap(135, 162, 30);
  script.Key("up", wait);
}

class Areas10And20RunTest : public test::RoomRunFixture {
 protected:
  test::ProgramResult Run(const test::InputScript& script, const std::string& name) {
    return RoomRunFixture::Run(script, name, kAreas10And20Frames);
  }
};

TEST_F(Areas10And20RunTest, NorthThroughBothRoomsOfArea10AndSouthToArea20) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), MapSave()));
  test::InputScript tour;
  Load(tour, 0);  // from the start screen's Load
  const int onMap = tour.Frame() - 5;
  tour.Tap(77, 27, 200);  // the way north
  const int inNorth = tour.Frame() - 5;
  tour.SaveFromGame(1, "N", 40);
  tour.Tap(50, 150, 200);  // the passage to room 0x100002
  const int inSecond = tour.Frame() - 5;
  tour.SaveFromGame(2, "S", 40);
  tour.Tap(310, 180, 200);  // back to room 0x100001
  const int back = tour.Frame() - 5;
  tour.Tap(200, 120, 200);  // to the travel map
  const int onMapAgain = tour.Frame() - 5;
  tour.Tap(88, 188, 250);  // the way south
  const int inSouth = tour.Frame() - 5;
  // The list shows three rows: the map's save, no longer needed, makes room.
  SaveOver(tour, 0, "W", 40);
  tour.Close();
  const test::ProgramResult result = Run(tour, "tour.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(onMap, kMapPicture));
  EXPECT_TRUE(Shows(inNorth, kRoom100001Picture));
  EXPECT_TRUE(Shows(inSecond, kRoom100002Picture));
  EXPECT_TRUE(Shows(back, kRoom100001Picture));
  EXPECT_TRUE(Shows(onMapAgain, kMapPicture));
  EXPECT_TRUE(Shows(inSouth, kRoom200001Picture));

  const std::unique_ptr<CSaveState> north = Read(1);
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(north->GetRoom(), 0x100001u);
  EXPECT_EQ(VarOf(*north, 0x140001), 1) << "the room's came-from flag";
  EXPECT_EQ(VarOf(*north, 0x10002), 0) << "the map's, taken";
  const std::unique_ptr<CSaveState> second = Read(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetRoom(), 0x100002u);
  EXPECT_EQ(VarOf(*second, 0x150002), 1);
  EXPECT_EQ(VarOf(*second, 0x140001), 0);
  EXPECT_NEAR(second->GetHeroPos().x, 296, 2);
  EXPECT_NEAR(second->GetHeroPos().y, 162, 2);
  const std::unique_ptr<CSaveState> south = Read(0);
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(south->GetRoom(), 0x200001u);
  EXPECT_EQ(VarOf(*south, 0x160001), 1);
  EXPECT_EQ(VarOf(*south, 0x110003), 1) << "leaving room 0x100001 for the map";
  EXPECT_EQ(VarOf(*south, 0x110004), 0);

  // Each save loaded from the game's menu and saved again over itself.
  test::InputScript again;
  Load(again, 1);  // from the start screen's Load
  const int rows[] = {1, 2, 0};
  std::vector<int> loaded = {again.Frame() - 5};
  SaveOver(again, 1, "A", 40);
  for (int row : {2, 0}) {
    again.Key("up", 45);
    again.MenuLoad();
    again.MenuRow(row);
    again.MenuOk(60);
    loaded.push_back(again.Frame() - 5);
    SaveOver(again, row, "B", 40);
  }
  again.Close();
  const test::ProgramResult reloadedRun = Run(again, "again.txt");
  ASSERT_EQ(reloadedRun.exitCode, 0) << reloadedRun.errors;
  const uint32_t pictures[] = {kRoom100001Picture, kRoom100002Picture, kRoom200001Picture};
  CSaveState* saved[] = {north.get(), second.get(), south.get()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shows(loaded[i], pictures[i]));
    const std::unique_ptr<CSaveState> resaved = Read(rows[i]);
    ASSERT_NE(resaved, nullptr);
    // The name typed is added to the row's old one.
    const std::u16string names[] = {u"NA", u"SB", u"MAPWB"};
    EXPECT_EQ(resaved->GetName(), names[i]) << "saved again";
    EXPECT_EQ(resaved->GetRoom(), saved[i]->GetRoom());
    EXPECT_EQ(resaved->GetVars(), saved[i]->GetVars());
    EXPECT_NEAR(resaved->GetHeroPos().x, saved[i]->GetHeroPos().x, 2);
    EXPECT_NEAR(resaved->GetHeroPos().y, saved[i]->GetHeroPos().y, 2);
  }
}

}  // namespace
