// Room 0x20006 in the real program on the test data set, driven by an input
// script: a new game plays the arrival, an action key leads to room
// 0x10002 and its arrival scene, a game saved in the hub is loaded from the menu there, the door
// is opened through the action popup and the hero walks through it. Saves
// made along the way, and the frame dump, show each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/InputScript.h"
#include "tests/ProgramRunner.h"
#include "tests/TextInFrame.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/rooms/HubSave.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

constexpr uint32_t kRoom10002Background = 0x20100;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;
// The entries of the clips the frames show: room 0x20006's arrival opens
// with one clip and goes on with its slow pass; room 0x10002's arrival
// holds one clip, then the other; the hub's door, six frames from shut to
// open, its entry id and frame number written black on its light colour.
constexpr uint32_t kArrivalOpening = 0x80B4E;
constexpr uint32_t kArrivalSlow = 0x80B4C;
constexpr uint32_t kRoom10002ArrivalFirst = 0x80209;
constexpr uint32_t kRoom10002ArrivalSecond = 0x80208;
constexpr uint32_t kDoor = 0x80B0F;
constexpr int kDoorFrames = 6;
// A clip's placeholder: 32 x 40 pixels, its label two pixels in from its
// top-left corner, its frame number one line of 8 pixels below.
constexpr int kClipWidth = 32;
constexpr int kClipHeight = 40;
constexpr int kLabelLine = 8;
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 240;
// A new game's arrival, when nothing skips its opening cutscene: a frame
// in which the hero says the arrival's line, and one after that line has
// ended, before the next pass says it again.
constexpr int kLineSaid = 287;
constexpr int kBetweenLines = 300;

// Saved games are read back through the memory manager.
class Room20006RunTest : public test::MemoryFixture {
 protected:
  test::ProgramResult Run(const test::InputScript& script, const std::string& name, int frames) {
    return m_run.RunScript(script.Text(), name, frames);
  }
  std::vector<uint16_t> Frame(int frame) const {
    return objtest::ReadPngFrame(m_run.FramePath(frame), 320, 240);
  }

  test::ScratchRun m_run;
};

// Whether a frame shows a clip of the entry: more than half of a clip's
// placeholder in its colour.
bool Shows(const std::vector<uint16_t>& frame, uint32_t entry) {
  return std::count(frame.begin(), frame.end(), tools::PlaceholderColour(entry)) >
         kClipWidth * kClipHeight / 2;
}

// The frame of a clip a frame shows: the number written below its label
// (its entry id in `ink`), read in that line of the clip alone; 0 when the
// frame does not show the clip or no frame number up to `frames`.
int ClipFrameShown(const std::vector<uint16_t>& frame, uint32_t entry, uint16_t ink, int frames) {
  char label[16];
  std::snprintf(label, sizeof label, "%X", entry);
  const std::optional<test::TextSpot> at = test::FindText(frame, label, ink);
  if (!at.has_value()) return 0;
  // The line below the label inside the clip's frame of ink, the rest of
  // the frame in the clip's colour.
  std::vector<uint16_t> line(frame.size(), tools::PlaceholderColour(entry));
  const int bottom = std::min(at->y + kLabelLine + test::DataSetFont().height, kFrameHeight);
  const int right = std::min(at->x + kClipWidth - 4, kFrameWidth);
  for (int y = at->y + kLabelLine; y < bottom; ++y) {
    for (int x = at->x; x < right; ++x) {
      line[size_t(y) * kFrameWidth + size_t(x)] = frame[size_t(y) * kFrameWidth + size_t(x)];
    }
  }
  for (int n = 1; n <= frames; ++n) {
    if (test::FindText(line, std::to_string(n), ink).has_value()) return n;
  }
  return 0;
}

// Without saved games a new game starts at once: the opening cutscene, then
// the arrival, whose clips change until the action key leads to room
// 0x10002, whose own arrival scene then plays.
TEST_F(Room20006RunTest, ANewGamePlaysTheArrivalUntilAnActionKey) {
  ASSERT_TRUE(m_run.Ready());
  test::InputScript script;
  // Before the arrival's first line, which a key would only skip; the
  // second press skips the line if the first one came too late.
  script.Wait(120);
  script.Key("a", 6);
  script.Key("a");
  const test::ProgramResult result = Run(script, "arrival.txt", 200);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  const std::vector<uint16_t> opening = Frame(80);
  ASSERT_FALSE(opening.empty());
  EXPECT_TRUE(Shows(opening, kArrivalOpening)) << "the arrival's opening clip";
  EXPECT_FALSE(Shows(opening, kArrivalSlow));
  const std::vector<uint16_t> slow = Frame(110);
  EXPECT_TRUE(Shows(slow, kArrivalSlow)) << "the arrival goes on to its slow pass";
  EXPECT_FALSE(Shows(slow, kArrivalOpening));
  const std::vector<uint16_t> room = Frame(199);
  EXPECT_GT(std::count(room.begin(), room.end(), tools::PlaceholderColour(kRoom10002Background)),
            long(room.size() / 4))
      << "room 0x10002's background";
  const std::vector<uint16_t> first = Frame(140);
  EXPECT_TRUE(Shows(first, kRoom10002ArrivalFirst))
      << "room 0x10002's arrival holds its first clip";
  EXPECT_FALSE(Shows(first, kRoom10002ArrivalSecond));
  const std::vector<uint16_t> second = Frame(165);
  EXPECT_TRUE(Shows(second, kRoom10002ArrivalSecond)) << "then the other";
  EXPECT_FALSE(Shows(second, kRoom10002ArrivalFirst));
}

// The arrival says its line once a second, and the line ends well before
// the next: a single action key pressed between two lines leads on to room
// 0x10002 (pressed while the line shows, it would only skip the line).
TEST_F(Room20006RunTest, ASinglePressBetweenTheArrivalsLinesLeadsOn) {
  ASSERT_TRUE(m_run.Ready());
  const auto says = [this](int frame) {
    return test::FindText(Frame(frame), "Where am I?", kWhite).has_value();
  };
  test::InputScript script;
  script.Wait(kBetweenLines);
  script.Key("a", 60);
  const test::ProgramResult result = Run(script, "between.txt", script.Frame());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  ASSERT_TRUE(says(kLineSaid)) << "the line is said before the press";
  EXPECT_FALSE(says(kBetweenLines - 1)) << "and has ended";
  const std::vector<uint16_t> room = Frame(script.Frame() - 1);
  EXPECT_GT(std::count(room.begin(), room.end(), tools::PlaceholderColour(kRoom10002Background)),
            long(room.size() / 4))
      << "room 0x10002 after the one press";
}

// A machine without a sound device plays the game silent, each line shown
// as long as its recording would play: the arrival's line leaves the screen
// before it is said again, and a single action key pressed between two
// sayings leads on to room 0x10002, as it does with a device. (SDL's disk
// driver cannot open a file in a folder that is not there.)
TEST_F(Room20006RunTest, WithOrWithoutSoundOnePressBetweenTwoSayingsLeadsOn) {
  ASSERT_TRUE(m_run.Ready());
  using Env = std::map<std::string, std::string>;
  const std::pair<const char*, Env> devices[] = {
      {"no sound device",
       {{"SDL_AUDIODRIVER", "disk"},
        {"SDL_DISKAUDIOFILE", m_run.Dir() / "no-such-folder/sound.raw"}}},
      {"a sound device", {}},
  };
  constexpr int kListen = 500;
  for (const auto& [name, env] : devices) {
    SCOPED_TRACE(name);
    const test::ProgramResult listened =
        m_run.RunScript(test::InputScript().Text(), "listen.txt", kListen, env);
    EXPECT_EQ(listened.exitCode, 0) << listened.errors;
    const auto says = [this](int frame) {
      return test::FindText(Frame(frame), "Where am I?", kWhite).has_value();
    };
    int said = 0;
    while (said < kListen && !says(said)) ++said;
    int ended = said;
    while (ended < kListen && says(ended)) ++ended;
    int again = ended;
    while (again < kListen && !says(again)) ++again;
    ASSERT_LT(said, kListen) << "the line is said";
    ASSERT_LT(again, kListen) << "the line leaves the screen (from frame " << said
                              << ") and is said again";
    test::InputScript script;
    script.Wait((ended + again) / 2);
    script.Key("a", 60);
    const test::ProgramResult result =
        m_run.RunScript(script.Text(), "press.txt", script.Frame(), env);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<uint16_t> room = Frame(script.Frame() - 1);
    EXPECT_GT(std::count(room.begin(), room.end(), tools::PlaceholderColour(kRoom10002Background)),
              long(room.size() / 4))
        << "room 0x10002 after the one press between frames " << ended << " and " << again;
  }
}

// A game saved in the hub is loaded from the start screen; the door is used
// through the action popup, which opens it, and a tap on it leads the hero
// through to room 0x20007. Saves made along the way show each step.
TEST_F(Room20006RunTest, TheHubsDoorOpensAndLeadsOn) {
  ASSERT_TRUE(m_run.Ready());
  ASSERT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), test::HubSave()));
  test::InputScript script;
  script.Wait(20);
  script.Tap(160, 142, 30);  // the start screen's Load opens the menu
  script.MenuLoad();
  script.MenuRow(0);
  script.MenuOk(90);
  script.Verb(34, 74, 25, 75, 120);  // the door opened through the popup
  script.SaveFromGame(1, "A", 25);
  script.Tap(38, 120, 140);  // through the door
  script.SaveFromGame(2, "B", 40);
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
  // The hub in its normal state with the door's first frame, then, once
  // the door has played, its last.
  EXPECT_EQ(ClipFrameShown(Frame(170), kDoor, kBlack, kDoorFrames), 1) << "the door shut";
  EXPECT_EQ(ClipFrameShown(Frame(290), kDoor, kBlack, kDoorFrames), kDoorFrames) << "the door open";
}

}  // namespace
