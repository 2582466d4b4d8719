// A tour of the first area in the real program on the test data set, driven
// by input scripts under the fixed-step clock. The first run plays a new
// game up to where the program goes today: the opening skipped, the hub's
// arrival, the action key that leads on to room 0x10002, whose arrival
// scene sends the hero on to room 0x10003, whose opening sends him back to
// room 0x10002. The second run loads a game
// saved in the hub from the start screen, opens the hub's door and walks to
// 0x20007, back, to 0x20008, back, to 0x20009, opens its door and goes on to
// 0x2000A, saves there from the menu and quits. The third run loads that
// save from the start screen and saves again at once: both saves hold the
// same game. The frame dump shows each room reached; the variables saved
// show what each wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/InputScript.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/rooms/HubSave.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr int kTourFrames = 3000;
// The hub's background of a new game's arrival.
constexpr uint32_t kArrivalBackgroundTour = 0x2000B;
// The background of room 0x10002, where the new game's hero arrives.
constexpr uint32_t kArrivalScene = 0x20100;

// The script's steps wait generously beyond what a walk or a screen change
// takes.
class AreaTourRunTest : public test::MemoryFixture {
 protected:
  std::unique_ptr<CSaveState> Read(int slot) const { return test::ReadSaveFile(m_run.Slot(slot)); }
  test::ProgramResult Run(const test::InputScript& script, const std::string& name) {
    return m_run.RunScript(script.Text(), name, kTourFrames);
  }
  std::vector<uint16_t> Frame(int frame) const {
    return objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
  }
  test::ScratchRun m_run;
};

TEST_F(AreaTourRunTest, NewGameThenATourOfTheAreaSavedAndLoadedAgain) {
  ASSERT_TRUE(m_run.Ready());
  // Slot 0: a game saved in the hub's normal state, its door shut.
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), test::HubSave()));

  // The first run: a new game, up to where the program goes today. After
  // the arrival the action key leads to room 0x10002, whose arrival scene
  // walks the hero out to room 0x10003, whose opening sends him back.
  test::InputScript newGame;
  newGame.Wait(40);
  newGame.Tap(160, 172, 40);  // New Game on the start screen
  newGame.Tap(160, 120, 70);  // a tap skips the opening cutscene
  const int arrival = newGame.Frame();
  // The action key ends the arrival; the second press skips the arrival's
  // line if the first one came too late.
  newGame.Key("a", 6);
  newGame.Key("a", 80);
  const int arrivalScene = newGame.Frame();
  newGame.Wait(900);
  const int afterOpening = newGame.Frame();
  newGame.Close();
  test::ProgramResult result = Run(newGame, "new-game.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::vector<uint16_t> hubArrival = Frame(arrival - 5);
  ASSERT_FALSE(hubArrival.empty());
  EXPECT_GT(std::count(hubArrival.begin(), hubArrival.end(),
                       tools::PlaceholderColour(kArrivalBackgroundTour)),
            long(hubArrival.size() / 2));
  EXPECT_NE(Frame(arrival - 40), Frame(arrival - 20)) << "the arrival's clips move on";
  const std::vector<uint16_t> scene = Frame(arrivalScene);
  EXPECT_GT(std::count(scene.begin(), scene.end(), tools::PlaceholderColour(kArrivalScene)),
            long(scene.size() / 4))
      << "room 0x10002's arrival scene";
  const std::vector<uint16_t> back = Frame(afterOpening - 1);
  EXPECT_GT(std::count(back.begin(), back.end(), tools::PlaceholderColour(kArrivalScene)),
            long(back.size() / 4))
      << "back in room 0x10002 after room 0x10003's opening";

  // The second run: the tour, from the game saved in the hub, loaded from
  // the start screen.
  test::InputScript tour;
  tour.Wait(20);
  tour.Tap(160, 142, 30);  // the start screen's Load opens the menu
  tour.MenuLoad();
  tour.MenuRow(0);
  tour.MenuOk(60);
  // Each step: where the pen goes, and the room the hero is in after it.
  struct Stop {
    int frame;
    uint32_t background;
    const char* room;
  };
  std::vector<Stop> stops;
  auto reached = [&](uint32_t background, const char* room) {
    stops.push_back({tour.Frame() - 5, background, room});
  };
  tour.Verb(34, 74, 25, 75, 120);  // the hub's door opened through the popup
  tour.Tap(38, 120, 150);          // through the door
  reached(0x2000C, "0x20007");
  tour.Tap(270, 220, 150);  // 0x20007's exit back to the hub
  reached(0x2000A, "the hub");
  tour.Tap(8, 200, 150);  // the hub's left exit
  reached(0x2000D, "0x20008");
  tour.Tap(315, 200, 150);  // 0x20008's exit back to the hub
  reached(0x2000A, "the hub");
  tour.Tap(270, 230, 150);  // the hub's bottom exit
  reached(0x20E00, "0x20009");
  tour.Verb(46, 110, 25, 111, 150);  // 0x20009's door opened through the popup
  tour.Tap(46, 110, 150);            // through the door
  reached(0x20F00, "0x2000A");
  tour.SaveFromGame(1, "A", 40);
  tour.Key("up", 45);
  tour.MenuQuit();
  result = Run(tour, "tour.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_LT(m_run.FrameCount(), size_t(kTourFrames)) << "ended by the menu's quit";
  // Each room of the tour shows its background.
  for (const Stop& stop : stops) {
    const std::vector<uint16_t> shown = Frame(stop.frame);
    EXPECT_GT(std::count(shown.begin(), shown.end(), tools::PlaceholderColour(stop.background)),
              long(shown.size() / 2))
        << stop.room << " at frame " << stop.frame;
  }
  const std::unique_ptr<CSaveState> toured = Read(1);
  ASSERT_NE(toured, nullptr) << "saved in the last room of the tour";
  EXPECT_EQ(toured->GetRoom(), 0x2000Au);
  // Where 0x2000A puts the hero who comes through 0x20009's door, give or
  // take the step onto its walk map.
  EXPECT_NEAR(toured->GetHeroPos().x, 301, 2);
  EXPECT_NEAR(toured->GetHeroPos().y, 173, 2);
  // What the rooms on the way wrote: each neighbour's came-from flag was set
  // by it and taken by the room entered next; the doors stay open.
  struct Written {
    uint32_t var;
    int32_t value;
    const char* what;
  };
  for (const Written& written :
       {Written{0xB0003, 1, "the hub's door open"}, Written{0xC0001, 1, "0x20007's door open"},
        Written{0xC0005, 0, "0x20007's came-from taken"},
        Written{0xD0004, 0, "0x20008's came-from taken"},
        Written{0xE0001, 1, "0x20009's door open"},
        Written{0xE0016, 1, "0x20009's door sound played"},
        Written{0xE0005, 0, "0x20009's came-from taken"},
        Written{0xF0003, 1, "0x2000A's came-from"}}) {
    ASSERT_EQ(toured->GetVars().count(written.var), 1u) << written.what;
    EXPECT_EQ(toured->GetVars().at(written.var), written.value) << written.what;
  }

  // The third run: the start screen's Load opens the menu; the game saved
  // in 0x2000A is loaded and at once saved again.
  test::InputScript again;
  again.Wait(20);
  again.Tap(160, 142, 30);
  again.MenuLoad();
  again.MenuRow(1);
  again.MenuOk(60);
  again.SaveFromGame(2, "B", 40);
  again.Key("up", 45);
  again.MenuQuit();
  result = Run(again, "again.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::unique_ptr<CSaveState> loaded = Read(2);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetRoom(), toured->GetRoom());
  EXPECT_EQ(loaded->GetVars(), toured->GetVars());
  EXPECT_EQ(loaded->GetInventory(), toured->GetInventory());
  EXPECT_EQ(loaded->GetHeroPos().x, toured->GetHeroPos().x);
  EXPECT_EQ(loaded->GetHeroPos().y, toured->GetHeroPos().y);
  EXPECT_EQ(loaded->GetHeroDir(), toured->GetHeroDir());
}

}  // namespace
