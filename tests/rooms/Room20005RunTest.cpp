// Room 0x20005 in the real program on the test data set, driven by an
// input script under the fixed-step clock: a game saved in the room with
// room 0x20004's door open is loaded, saved again, and left through the
// door. The frame dump shows the room with the hero where the game was
// saved and the room left; the saved game shows the state the room keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/HeroInFrame.h"
#include "tests/InputScript.h"
#include "tests/objects/PngFrame.h"
#include "tests/rooms/HubSave.h"
#include "tests/rooms/RoomRunFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr int kRoom20005RunFrames = 1500;
constexpr uint32_t kBackground20005 = 0x20009;

using Room20005RunTest = test::RoomRunFixture;

TEST_F(Room20005RunTest, ALoadASaveAndTheDoorOut) {
  ASSERT_TRUE(m_run.Ready());
  tools::SaveGameImage saved = test::HubSave();
  saved.room = 0x20005;
  saved.heroX = 90;
  saved.heroY = 215;
  saved.heroDir = 90;
  saved.vars.push_back({0x90001, 1});
  saved.vars.push_back({0xA0004, 1});
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), saved));

  test::InputScript script;
  Load(script, 0);  // from the start screen's Load
  const int loaded = script.Frame() - 5;
  script.SaveFromGame(1, "R5", 40);
  script.Tap(70, 100, 200);  // through the open door
  const int left = script.Frame() - 5;
  script.Key("up", 45);
  script.MenuQuit();
  const test::ProgramResult result =
      m_run.RunScript(script.Text(), "room20005.txt", kRoom20005RunFrames);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kBackground20005)) << "frame " << loaded;
  EXPECT_TRUE(test::HeroStandsAt(Frame(loaded), 90, 215)) << "frame " << loaded;
  EXPECT_FALSE(Shows(left, kBackground20005)) << "frame " << left;

  const std::unique_ptr<CSaveState> again = test::ReadSaveFile(m_run.Slot(1));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetRoom(), 0x20005u);
  EXPECT_NEAR(again->GetHeroPos().x, 90, 2);
  EXPECT_NEAR(again->GetHeroPos().y, 215, 2);
  EXPECT_EQ(again->GetVars().at(0xA0007), 1) << "its own came-from flag";
  EXPECT_EQ(again->GetVars().at(0xA0003), 1) << "the door follows room 0x20004's";
  EXPECT_EQ(again->GetVars().at(0xA0004), 1);
}

}  // namespace
