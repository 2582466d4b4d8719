// Rooms 0x40001 and 0x80001 to 0x80003 in the real program on the test data
// set, driven by input scripts under the fixed-step clock. The first run
// loads a game saved on the travel map, goes to room 0x40001, saves there
// and goes back to the map, then on to room 0x80001, through the open
// passage to room 0x80002 and through its open door to room 0x80003, where
// it saves again. The second run loads the game saved in room 0x80003 and
// walks back through rooms 0x80002 and 0x80001 to the map. The frame dump
// shows each room reached; the saved games show what the rooms wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/InputScript.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr uint32_t kPicture40001 = 0x21000;
constexpr uint32_t kPicture80001 = 0x21100;
constexpr uint32_t kPicture80002 = 0x21200;
constexpr uint32_t kPicture80003 = 0x21300;

// On the travel map, with room 0x80001's passage and room 0x80002's door
// open, the hero on the east side of area 0x8.
tools::SaveGameImage MapSave() {
  tools::SaveGameImage image;
  image.room = 0x10001;
  image.name = u"MAP";
  image.vars = {{0xD0000005, 1}, {0x10002, 1},  {0x110004, 1},
                {0x110001, 1},   {0x120001, 1}, {0x120006, 1}};
  image.heroX = 154;
  image.heroY = 126;
  image.heroDir = 0;
  return image;
}

using SmallAreasRunTest = test::RoomRunFixture;

TEST_F(SmallAreasRunTest, FromTheMapToEachRoomWithASaveInTheFirstAndTheLast) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), MapSave()));
  test::InputScript tour;
  Load(tour, 0);
  const int onMap = tour.Frame() - 5;
  tour.Tap(77, 72, 150);  // the map's place of room 0x40001
  const int in40001 = tour.Frame() - 5;
  tour.SaveFromGame(1, "T", 40);
  tour.Tap(5, 120, 150);  // its exit back to the map
  const int backOnMap = tour.Frame() - 5;
  tour.Tap(140, 72, 150);  // the map's place of room 0x80001
  const int in80001 = tour.Frame() - 5;
  tour.Tap(60, 200, 150);  // the passage to room 0x80002
  const int in80002 = tour.Frame() - 5;
  tour.Tap(170, 100, 200);  // its open door to room 0x80003
  const int in80003 = tour.Frame() - 5;
  tour.SaveFromGame(2, "I", 40);
  tour.Close();
  const test::ProgramResult result = Run(tour, "tour.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(onMap, kMapPicture));
  EXPECT_TRUE(Shows(in40001, kPicture40001));
  EXPECT_TRUE(Shows(backOnMap, kMapPicture));
  EXPECT_TRUE(Shows(in80001, kPicture80001));
  EXPECT_TRUE(Shows(in80002, kPicture80002));
  EXPECT_TRUE(Shows(in80003, kPicture80003));

  const std::unique_ptr<CSaveState> tower = Read(1);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->GetRoom(), 0x40001u);
  EXPECT_EQ(VarOf(*tower, 0x100007), 1) << "the room's own came-from flag";
  EXPECT_EQ(VarOf(*tower, 0x10002), 0) << "the map's, taken";
  EXPECT_NEAR(tower->GetHeroPos().x, 22, 2) << "where the map's arrival put him";
  EXPECT_NEAR(tower->GetHeroPos().y, 153, 2);

  const std::unique_ptr<CSaveState> inner = Read(2);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->GetRoom(), 0x80003u);
  EXPECT_EQ(VarOf(*inner, 0x130001), 1);
  EXPECT_EQ(VarOf(*inner, 0x120003), 0) << "room 0x80002's, taken";
  EXPECT_EQ(VarOf(*inner, 0x110002), 0) << "room 0x80001's, taken";
  EXPECT_EQ(VarOf(*inner, 0x110004), 1) << "the hero came from the map's east side";

  // The game saved in room 0x80003, loaded, and back to the map.
  test::InputScript back;
  Load(back, 2);
  const int loaded = back.Frame() - 5;
  back.Tap(20, 120, 200);  // room 0x80003's exit
  const int again80002 = back.Frame() - 5;
  back.Tap(5, 150, 200);  // room 0x80002's left edge
  const int again80001 = back.Frame() - 5;
  back.Tap(315, 180, 200);  // room 0x80001's right edge
  const int mapAgain = back.Frame() - 5;
  back.Close();
  const test::ProgramResult second = Run(back, "back.txt");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_TRUE(Shows(loaded, kPicture80003));
  EXPECT_TRUE(Shows(again80002, kPicture80002));
  EXPECT_TRUE(Shows(again80001, kPicture80001));
  EXPECT_TRUE(Shows(mapAgain, kMapPicture));
}

}  // namespace
