// Room 0x10002 and the travel map in the real program on the test data set,
// driven by input scripts under the fixed-step clock. A new game plays
// through the hub's arrival and room 0x10002's arrival scene, which walks
// the hero out to room 0x10003, whose scripted arrival plays the opening
// cutscene and sends him back to room 0x10002. A game saved in room 0x10002
// is loaded and saved again; the menu's taps made while the menu is shut
// reach that room. A game saved in the hub walks through room 0x20008 onto
// the travel map, is saved there and walks back to room 0x20008; the game
// saved on the map is then loaded and saved again. The frame dump shows each
// room; the saves show what each room wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/InputScript.h"
#include "tests/TextInFrame.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/rooms/HubSave.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr uint32_t kRoom10002Picture = 0x20100;
constexpr uint32_t kRoom10003Picture = 0x20300;
constexpr uint32_t kRoom20008Picture = 0x2000D;

tools::SaveGameImage Room10002Save() {
  tools::SaveGameImage image;
  image.room = 0x10002;
  image.name = u"ARRIVED";
  image.vars = {{0xD0000005, 1}, {0x2000D, 1}, {0x20003, 1}, {0x2000E, 1}, {0x20001, 0}};
  image.heroX = 200;
  image.heroY = 150;
  image.heroDir = 45;
  return image;
}

class Area1RunTest : public test::RoomRunFixture {};

TEST_F(Area1RunTest, ANewGameArrivesInRoom10002AndPlaysItsOpeningInRoom10003) {
  ASSERT_TRUE(m_run.Ready());
  test::InputScript script;
  script.Wait(120);
  // The action key ends the hub's arrival; the second press skips its line
  // if the first one came too late.
  script.Key("a", 6);
  script.Key("a", 40);
  const int arrived = script.Frame();
  script.Wait(900);
  const int beyond = script.Frame();
  // Room 0x10003 keeps the player's input off, and the menu key only beeps
  // while it is off: this run ends with the window closed.
  script.Close();
  const test::ProgramResult result = Run(script, "arrival.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(arrived, kRoom10002Picture)) << "room 0x10002's arrival scene";
  EXPECT_NE(Frame(arrived), Frame(arrived + 30)) << "its clips take turns";
  // The hero steps out, walks and says his line before he leaves.
  int changes = 0;
  for (int frame = arrived + 300; frame < arrived + 600; frame += 20) {
    changes += Frame(frame) != Frame(frame + 20) ? 1 : 0;
  }
  EXPECT_GT(changes, 5);
  // Room 0x10003's arrival, then back in room 0x10002.
  int inRoom10003 = 0;
  for (int frame = arrived + 300; frame < beyond && inRoom10003 == 0; frame += 10) {
    if (Shows(frame, kRoom10003Picture)) inRoom10003 = frame;
  }
  EXPECT_NE(inRoom10003, 0) << "room 0x10003";
  EXPECT_TRUE(Shows(beyond - 1, kRoom10002Picture)) << "back in room 0x10002";
}

// Each run stays short: the frame dump of a long one takes long on a busy
// machine.
TEST_F(Area1RunTest, AGameSavedInRoom10002IsLoadedAndSavedAgain) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), Room10002Save()));
  test::InputScript script;
  Load(script, 0);  // from the start screen's Load
  const int inRoom10002 = script.Frame() - 5;
  script.SaveFromGame(1, "A", 40);
  script.Key("up", 45);
  script.MenuQuit();
  const test::ProgramResult result = Run(script, "room10002.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(m_run.FrameCount(), size_t(kRunFrames)) << "ended by the menu's quit";
  EXPECT_TRUE(Shows(inRoom10002, kRoom10002Picture));
  const std::unique_ptr<CSaveState> room10002 = Read(1);
  ASSERT_NE(room10002, nullptr);
  EXPECT_EQ(room10002->GetRoom(), 0x10002u);
  EXPECT_EQ(VarOf(*room10002, 0x2000D), 1) << "the room's own came-from flag";
  EXPECT_EQ(VarOf(*room10002, 0x20001), 0) << "the door shut";
  EXPECT_NEAR(room10002->GetHeroPos().x, 200, 2) << "the saved place kept";
  EXPECT_NEAR(room10002->GetHeroPos().y, 150, 2);
}

// The menu key only beeps while the room holds the player's input off, so
// the menu's taps that follow reach the room when its input is back on. The
// keyboard's "W" lies on hotspot 0xE010A: the pen down there captions that
// hotspot, whose name the data set's text archive lacks (it names none of
// the room's hotspots), so the caption is the text that names the missing
// object; the tap walks the hero to the hotspot's walk point.
TEST_F(Area1RunTest, MenuTapsThatReachRoom10002CaptionTheHotspotUnderThePen) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), Room10002Save()));
  test::InputScript script;
  Load(script, 0);  // from the start screen's Load
  // A save's taps with the menu not open.
  script.MenuSave();
  const int penDown = script.Frame();
  script.MenuType("W", 120);
  script.SaveFromGame(1, "A", 40);
  script.Key("up", 45);
  script.MenuQuit();
  const test::ProgramResult result = Run(script, "taps.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(m_run.FrameCount(), size_t(kRunFrames)) << "ended by the menu's quit";
  constexpr uint16_t kCaptionColour = 0xFFF4;
  bool captioned = false;
  for (int frame = penDown; frame < penDown + 5 && !captioned; ++frame) {
    captioned =
        test::FindText(Frame(frame), "### ObjectID 0x000E010A not found! ###", kCaptionColour)
            .has_value();
  }
  EXPECT_TRUE(captioned) << "from frame " << penDown;
  const std::unique_ptr<CSaveState> saved = Read(1);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x10002u);
  EXPECT_NEAR(saved->GetHeroPos().x, 284, 2) << "at the hotspot's walk point";
  EXPECT_NEAR(saved->GetHeroPos().y, 170, 2);
}

TEST_F(Area1RunTest, TheTravelMapFromRoom20008AndBackSavedAndLoadedThere) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), test::HubSave()));
  test::InputScript tour;
  Load(tour, 0);          // from the start screen's Load
  tour.Tap(8, 200, 150);  // the hub's left exit to room 0x20008
  const int inRoom20008 = tour.Frame() - 5;
  tour.Tap(5, 180, 150);  // room 0x20008's left edge to the travel map
  const int onMap = tour.Frame() - 5;
  tour.SaveFromGame(1, "B", 40);
  tour.Tap(200, 130, 100);  // the map's place of room 0x20008
  const int back = tour.Frame() - 5;
  tour.Key("up", 45);
  tour.MenuQuit();
  test::ProgramResult result = Run(tour, "tour.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(m_run.FrameCount(), size_t(kRunFrames)) << "ended by the menu's quit";
  EXPECT_TRUE(Shows(inRoom20008, kRoom20008Picture));
  EXPECT_TRUE(Shows(onMap, kMapPicture));
  EXPECT_TRUE(Shows(back, kRoom20008Picture));

  const std::unique_ptr<CSaveState> map = Read(1);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetRoom(), 0x10001u);
  EXPECT_EQ(VarOf(*map, 0x10002), 1) << "the map's came-from flag";
  EXPECT_EQ(VarOf(*map, 0xD0004), 0) << "room 0x20008's, taken";
  EXPECT_EQ(VarOf(*map, 0x110004), 1) << "room 0x80001's second point";
  EXPECT_NEAR(map->GetHeroPos().x, 154, 2);
  EXPECT_NEAR(map->GetHeroPos().y, 126, 2);

  // The game saved on the map, loaded and saved again at once.
  test::InputScript again;
  Load(again, 1);  // from the start screen's Load
  const int loaded = again.Frame() - 5;
  again.SaveFromGame(2, "C", 40);
  again.Key("up", 45);
  again.MenuQuit();
  result = Run(again, "again.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(m_run.FrameCount(), size_t(kRunFrames)) << "ended by the menu's quit";
  EXPECT_TRUE(Shows(loaded, kMapPicture));
  const std::unique_ptr<CSaveState> reloaded = Read(2);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->GetRoom(), map->GetRoom());
  EXPECT_EQ(reloaded->GetVars(), map->GetVars());
  EXPECT_EQ(reloaded->GetHeroPos().x, map->GetHeroPos().x);
  EXPECT_EQ(reloaded->GetHeroPos().y, map->GetHeroPos().y);
}

}  // namespace
