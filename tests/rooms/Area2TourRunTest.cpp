// Rooms 0x20001 and 0x20002 in the real program on the test data set,
// driven by input scripts under the fixed-step clock. The first run loads
// the game saved in the hub and goes up to 0x20001 and back down through its
// passage; the second, with the door between 0x20001 and 0x20002 open, goes
// up, along 0x20001 to the door, through it to 0x20002 and back, and saves. The frame dump shows
// each room reached; the saved game shows where the hero came back.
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

constexpr int kArea2TourFrames = 2500;
constexpr uint32_t kHubBackground = 0x2000A;
constexpr uint32_t kBackground20001 = 0x20005;
constexpr uint32_t kBackground20002 = 0x20006;

class Area2TourRunTest : public test::MemoryFixture {
 protected:
  test::ProgramResult Run(const test::InputScript& script, const std::string& name) {
    return m_run.RunScript(script.Text(), name, kArea2TourFrames);
  }
  // Whether the frame shows mostly the background's placeholder colour.
  bool Shows(int frame, uint32_t background) const {
    const std::vector<uint16_t> shown = objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
    return !shown.empty() &&
           std::count(shown.begin(), shown.end(), tools::PlaceholderColour(background)) >
               long(shown.size() / 2);
  }
  // The game script's start: the start screen's Load, the slot, loaded.
  static void LoadSlot(test::InputScript& script, int slot) {
    script.Wait(20);
    script.Tap(160, 142, 30);
    script.MenuLoad();
    script.MenuRow(slot);
    script.MenuOk(60);
  }

  test::ScratchRun m_run;
};

TEST_F(Area2TourRunTest, FromTheHubUpAndBackAndThroughTheDoorOfRoom20001) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), test::HubSave()));
  // The same game with the door between 0x20001 and 0x20002 open.
  tools::SaveGameImage doorOpen = test::HubSave();
  doorOpen.vars.push_back({0x60001, 1});
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(1), doorOpen));

  test::InputScript upAndBack;
  LoadSlot(upAndBack, 0);
  const int hub = upAndBack.Frame() - 5;
  // The hub's way up. The tap on the passage comes while the speaker's
  // idle chain does not hold the room's events in one of its frame waits
  // (an exit tapped then is only a walk).
  upAndBack.Tap(118, 40, 190);
  const int room20001 = upAndBack.Frame() - 5;
  upAndBack.Tap(143, 125, 150);  // 0x20001's passage down
  const int hubAgain = upAndBack.Frame() - 5;
  upAndBack.Close();
  test::ProgramResult result = Run(upAndBack, "up-and-back.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(hub, kHubBackground));
  EXPECT_TRUE(Shows(room20001, kBackground20001)) << "frame " << room20001;
  EXPECT_TRUE(Shows(hubAgain, kHubBackground)) << "frame " << hubAgain;

  test::InputScript throughTheDoor;
  LoadSlot(throughTheDoor, 1);
  throughTheDoor.Tap(118, 40, 150);  // up to 0x20001
  const int loaded = throughTheDoor.Frame() - 5;
  // Right along the room, so that the camera follows the hero to 140, then
  // the open door where it stands on the screen.
  throughTheDoor.Tap(300, 200, 150);
  throughTheDoor.Tap(377 - 140, 150, 150);
  const int room20002 = throughTheDoor.Frame() - 5;
  throughTheDoor.Tap(200, 120, 150);  // 0x20002's door back
  const int back = throughTheDoor.Frame() - 5;
  throughTheDoor.SaveFromGame(2, "B", 40);
  throughTheDoor.Key("up", 45);
  throughTheDoor.MenuQuit();
  result = Run(throughTheDoor, "through-the-door.txt");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(Shows(loaded, kBackground20001)) << "frame " << loaded;
  EXPECT_TRUE(Shows(room20002, kBackground20002)) << "frame " << room20002;
  EXPECT_TRUE(Shows(back, kBackground20001)) << "frame " << back;
  const std::unique_ptr<CSaveState> saved = test::ReadSaveFile(m_run.Slot(2));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRoom(), 0x20001u);
  // Where 0x20001 puts the hero who comes back from 0x20002.
  EXPECT_NEAR(saved->GetHeroPos().x, 376, 2);
  EXPECT_NEAR(saved->GetHeroPos().y, 197, 2);
  EXPECT_EQ(saved->GetVars().at(0x70004), 0) << "0x20002's came-from taken";
  EXPECT_EQ(saved->GetVars().at(0x60006), 1) << "0x20001's own came-from set";
}

}  // namespace
