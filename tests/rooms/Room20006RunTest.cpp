// Room 0x20006 in the real program on the test data set, driven by an input
// script: a new game plays the arrival, an action key leads to room
// 0x10002, a game saved in the hub is loaded from the menu there, the door
// is opened through the action popup and the hero walks through it. Saves
// made along the way, and the frame dump, show each step.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "tests/ProgramRunner.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/rooms/HubSave.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr int kRunFrames20006 = 1000;

// The script's steps, each at its frame.
class HubScript {
 public:
  void Tap(int frame, int x, int y) {
    m_text << frame << " down " << x << ' ' << y << '\n'
           << frame + 1 << " up " << x << ' ' << y << '\n';
  }
  // A long press that opens the action popup, then the pen up over one of
  // its options.
  void Verb(int frame, int x, int y, int optionX, int optionY) {
    m_text << frame << " down " << x << ' ' << y << '\n'
           << frame + 40 << " move " << optionX << ' ' << optionY << '\n'
           << frame + 41 << " up " << optionX << ' ' << optionY << '\n';
  }
  void Key(int frame, const char* name) { m_text << frame << " key " << name << '\n'; }
  // The menu key, a save into a row under a one-letter name, and the menu
  // key again back to the game.
  void Save(int frame, int row, char letter) {
    Key(frame, "up");
    Tap(frame + 45, 82, 197);
    Tap(frame + 75, 40, 26 + 21 * row);
    const int key = letter - 'A';
    Tap(frame + 90, 215 + 18 * (key % 6) + 9, 67 + 20 * (key / 6) + 10);
    Tap(frame + 105, 55, 204);
    Key(frame + 135, "up");
  }
  std::string Text() const { return m_text.str(); }

 private:
  std::ostringstream m_text;
};

// Saved games are read back through the memory manager.
class Room20006RunTest : public test::MemoryFixture {
 protected:
  test::ProgramResult Run(const HubScript& script, const std::string& name, int frames) {
    return m_run.RunScript(script.Text(), name, frames);
  }
  std::vector<uint16_t> Frame(int frame) const {
    return objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
  }

  test::ScratchRun m_run;
};

// Without saved games a new game starts at once: the opening cutscene, then
// the arrival, whose clips change until the action key leads to room
// 0x10002, which (built without a picture of its own) draws nothing more.
TEST_F(Room20006RunTest, ANewGamePlaysTheArrivalUntilAnActionKey) {
  ASSERT_TRUE(m_run.Ready());
  HubScript script;
  // Before the arrival's first line, which a key would only skip; the
  // second press skips the line if the first one came too late.
  script.Key(120, "a");
  script.Key(126, "a");
  const test::ProgramResult result = Run(script, "arrival.txt", 200);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  const std::vector<uint16_t> arrival = Frame(80);
  ASSERT_FALSE(arrival.empty());
  EXPECT_NE(arrival, Frame(110)) << "the arrival's clips move on";
  EXPECT_EQ(Frame(140), Frame(199)) << "room 0x10002 shows nothing of its own";
}

// A game saved in the hub is loaded from the start screen; the door is used
// through the action popup, which opens it, and a tap on it leads the hero
// through to room 0x20007. Saves made along the way show each step.
TEST_F(Room20006RunTest, TheHubsDoorOpensAndLeadsOn) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), test::HubSave()));
  HubScript script;
  script.Tap(20, 160, 142);  // the start screen's Load opens the menu
  script.Tap(50, 130, 197);  // the menu's Load
  script.Tap(80, 40, 26);    // row 0
  script.Tap(90, 55, 204);   // OK
  script.Verb(180, 34, 74, 25, 75);
  script.Save(300, 1, 'A');
  script.Tap(460, 38, 120);
  script.Save(600, 2, 'B');
  const test::ProgramResult result = Run(script, "door.txt", 780);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  const std::unique_ptr<CSaveState> open = test::ReadSaveFile(m_run.Slot(1));
  ASSERT_NE(open, nullptr) << "saved with the door open";
  EXPECT_EQ(open->GetRoom(), 0x20006u);
  ASSERT_EQ(open->GetVars().count(0xB0003), 1u);
  EXPECT_EQ(open->GetVars().at(0xB0003), 1) << "the door is open";
  const std::unique_ptr<CSaveState> through = test::ReadSaveFile(m_run.Slot(2));
  ASSERT_NE(through, nullptr) << "saved beyond the door";
  EXPECT_EQ(through->GetRoom(), 0x20007u);
  // The hub in its normal state with the door shut, then open.
  const std::vector<uint16_t> shut = Frame(170);
  ASSERT_FALSE(shut.empty());
  EXPECT_NE(shut, Frame(290));
}

}  // namespace
