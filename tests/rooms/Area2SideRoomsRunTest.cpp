// Room 0x20003 in the real program on the test data set, driven by an input
// script under the fixed-step clock: a game saved there is loaded, saved
// again in the room and the hero leaves by the exit to room 0x20001. The
// frame dump shows each room reached; the saved game shows where the hero
// stood and the room's own came-from flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

constexpr int kSideRunFrames = 1500;
constexpr uint32_t kHubBackground20001 = 0x20005;
constexpr uint32_t kSideBackground20003 = 0x20007;
constexpr uint32_t kSideBackground20004 = 0x20008;

using Area2SideRoomsRunTest = test::RoomRunFixture;

TEST_F(Area2SideRoomsRunTest, ASaveAndALoadInRoom20003AndTheWayBackToTheHub) {
  ASSERT_TRUE(m_run.Ready());
  tools::SaveGameImage inRoom = test::HubSave();
  inRoom.room = 0x20003;
  inRoom.heroX = 150;
  inRoom.heroY = 210;
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), inRoom));

  test::InputScript script;
  Load(script, 0);  // from the start screen's Load
  const int loaded = script.Frame() - 5;
  script.SaveFromGame(1, "C", 40);
  script.Tap(310, 150, 150);  // exit A, to room 0x20001
  const int hub = script.Frame() - 5;
  script.Close();
  const test::ProgramResult result =
      m_run.RunScript(script.Text(), "side-rooms.txt", kSideRunFrames);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kSideBackground20003)) << "frame " << loaded;
  EXPECT_TRUE(Shows(hub, kHubBackground20001)) << "frame " << hub;

  const std::unique_ptr<CSaveState> saved = test::ReadSaveFile(m_run.Slot(1));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x20003u);
  EXPECT_NEAR(saved->GetHeroPos().x, 150, 2);
  EXPECT_NEAR(saved->GetHeroPos().y, 210, 2);
  EXPECT_EQ(saved->GetVars().at(0x80001), 1) << "the room's own came-from set";
}

// Room 0x20004: a game saved there after its introduction is loaded, saved
// again in the room, and the hero leaves up to the hub.
TEST_F(Area2SideRoomsRunTest, ASaveAndALoadInRoom20004AndTheWayUpToTheHub) {
  ASSERT_TRUE(m_run.Ready());
  tools::SaveGameImage inRoom = test::HubSave();
  inRoom.room = 0x20004;
  inRoom.heroX = 200;
  inRoom.heroY = 215;
  inRoom.vars.push_back({0x9000D, 1});
  inRoom.vars.push_back({0x90002, 1});
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), inRoom));

  test::InputScript script;
  Load(script, 0);
  const int loaded = script.Frame() - 5;
  script.SaveFromGame(1, "D", 40);
  script.Tap(150, 150, 150);  // the exit up, to room 0x20001
  const int hub = script.Frame() - 5;
  script.Close();
  const test::ProgramResult result =
      m_run.RunScript(script.Text(), "room-20004.txt", kSideRunFrames);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kSideBackground20004)) << "frame " << loaded;
  EXPECT_TRUE(Shows(hub, kHubBackground20001)) << "frame " << hub;

  const std::unique_ptr<CSaveState> saved = Read(1);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x20004u);
  EXPECT_NEAR(saved->GetHeroPos().x, 200, 2);
  EXPECT_NEAR(saved->GetHeroPos().y, 215, 2);
  EXPECT_EQ(VarOf(*saved, 0x90002), 1) << "the room's own came-from set";
}

}  // namespace
