// The walkthrough played in the real program on the test data set, headless
// under the fixed-step clock: each part of it is one run of the program,
// whose stages save and load their games through the in-game menu. The
// dumped frames show the lines said, the rooms reached and the hero where
// the saved game says he stands; each saved game holds what the story
// holds there. A second run, side by side with the first, gives the same
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/FrameDump.h"
#include "tests/HeroInFrame.h"
#include "tests/ProgramRunner.h"
#include "tests/TextInFrame.h"
#include "tests/objects/PngFrame.h"
#include "tests/resources/MemoryFixture.h"
#include "tests/screens/SaveFiles.h"
#include "tests/shell/ProgramEnd.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "world/SaveState.h"

namespace {

namespace fs = std::filesystem;

// Frames a run may go on beyond its script before the menu's quit ends it.
constexpr int kSpareFrames = 100;
constexpr uint16_t kWhite = 0xFFFF;
// Pixels of a picture's placeholder colour that show it on the screen: most
// of the smallest placeholder (16 x 16) outside its label.
constexpr long kPictureShown = 150;
// The slots of the menu's list.
constexpr int kSlots = 100;

// Under a sanitizer one run checks memory and threads; the normal build
// checks that a second run, side by side with the first, gives the same
// frames.
#ifdef PEMBLET_SANITIZED
constexpr bool kPlayOnce = true;
#else
constexpr bool kPlayOnce = false;
#endif

// Set to a folder, every frame of each part is dumped and kept there, a
// folder for each part, so that the runs of two builds can be compared byte
// for byte (`diff -r`) after a change that must not change what the game
// shows.
constexpr const char* kKeepFramesVariable = "PEMBLET_WALKTHROUGH_FRAMES";

const char* KeepFramesIn() { return std::getenv(kKeepFramesVariable); }

// Every frame is dumped where the frames are kept, otherwise only those the
// checks look at.
int DumpEvery() { return KeepFramesIn() != nullptr ? 1 : walk::kDumpEvery; }

class WalkthroughRunTest : public test::MemoryFixture,
                           public ::testing::WithParamInterface<size_t> {
 protected:
  // Starts the run of a part in the folder of `scratch`, with no saved game
  // but the tool-made one the part may start from.
  static std::unique_ptr<test::ProgramRunner> Start(const test::ScratchRun& scratch,
                                                    const std::vector<walk::Stage>& stages,
                                                    const walk::Run& run) {
    const walk::Stage& first = stages.front();
    fs::remove_all(scratch.Dir() / "SaveGame");
    if (first.from) {
      EXPECT_TRUE(tools::WriteSaveGameFile(scratch.Slot(0), first.from()));
    }
    const std::string input = scratch.Dir() / "walkthrough.txt";
    std::ofstream(input) << run.input;
    fs::remove_all(scratch.Dir() / "frames");
    fs::create_directory(scratch.Dir() / "frames");
    auto runner = std::make_unique<test::ProgramRunner>(
        scratch.Env({{"PEMBLET_INPUT", input},
                     {"PEMBLET_FIXED_STEP_MS", "40"},
                     {"PEMBLET_FRAMES_EVERY", std::to_string(DumpEvery())},
                     {"PEMBLET_MAX_FRAMES", std::to_string(run.frames + kSpareFrames)}}));
    EXPECT_TRUE(runner->Start());
    return runner;
  }

  // Waits for the run to end by its script's quit.
  static void Ended(test::ProgramRunner& runner, const test::ScratchRun& scratch,
                    const walk::Run& run) {
    const test::ProgramResult result = runner.Wait(test::kEndBoundMs);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_LT(scratch.FrameCount() * DumpEvery(), size_t(run.frames + kSpareFrames))
        << "ended by the script";
  }

  // Plays a run, side by side with a second in `again` when there is one,
  // and checks its stages and that both runs dumped the same frames.
  void Play(const std::vector<walk::Stage>& stages, const walk::Run& run,
            const test::ScratchRun* again) {
    const std::unique_ptr<test::ProgramRunner> first = Start(m_run, stages, run);
    const std::unique_ptr<test::ProgramRunner> second =
        again != nullptr ? Start(*again, stages, run) : nullptr;
    Ended(*first, m_run, run);
    if (second) Ended(*second, *again, run);
    for (size_t i = 0; i < run.starts.size(); ++i) {
      const walk::Stage& stage = stages[i];
      SCOPED_TRACE("stage " + stage.name);
      CheckFrom(run.starts[i]);
      Check(stage, run.slots[i]);
    }
    if (again == nullptr || HasFailure()) return;
    const std::string frames = m_run.Dir() / "frames";
    const std::string framesAgain = again->Dir() / "frames";
    const std::vector<std::string> names = test::SortedNames(frames);
    ASSERT_EQ(names, test::SortedNames(framesAgain));
    for (const std::string& name : names) {
      ASSERT_TRUE(test::ReadBytes(frames + "/" + name) == test::ReadBytes(framesAgain + "/" + name))
          << name << " differs";
    }
  }

  // A dumped frame of the stage being checked, counted from its start; each
  // is read once, however many checks look at it. The frames of the stage
  // before lend their buffers: under a sanitizer, memory of a frame's size
  // is costly to come by and to give back, thousands of times over.
  const std::vector<uint16_t>& Frame(int frame) {
    const uint32_t number = uint32_t(m_start + frame);
    auto [at, added] = m_frames.try_emplace(number);
    if (added) {
      if (!m_spare.empty()) {
        at->second = std::move(m_spare.back());
        m_spare.pop_back();
      }
      if (!objtest::DecodePngFrame(m_run.FramePath(number), 320, 240, at->second)) {
        at->second.clear();
      }
    }
    return at->second;
  }

  // Starts the checks of the stage that starts at `start` in the run.
  void CheckFrom(int start) {
    m_start = start;
    for (auto& [number, pixels] : m_frames) m_spare.push_back(std::move(pixels));
    m_frames.clear();
  }

  // Checks what a stage showed, its frames counted from `m_start`, and
  // what it saved into `slot`.
  void Check(const walk::Stage& stage, int slot) {
    for (const walk::LineSeen& line : stage.lines) {
      bool seen = false;
      for (int f = walk::NextDumped(line.first); f <= line.last && !seen; f += walk::kDumpEvery) {
        seen = test::FindText(Frame(f), line.text, kWhite).has_value();
      }
      EXPECT_TRUE(seen) << "\"" << line.text << "\" in frames " << line.first << " to " << line.last
                        << " (of the run: from " << m_start + line.first << ")";
    }
    for (const walk::RoomSeen& room : stage.rooms) {
      const uint16_t colour = tools::PlaceholderColour(room.background);
      // The most pixels of the background in one frame, against half a frame.
      const long half = 320 * 240 / 2;
      long most = 0;
      for (int f = walk::NextDumped(room.first); f <= room.last && most <= half;
           f += walk::kDumpEvery) {
        const std::vector<uint16_t>& shown = Frame(f);
        most = std::max(most, long(std::count(shown.begin(), shown.end(), colour)));
      }
      EXPECT_GT(most, half) << std::hex << "background 0x" << room.background << std::dec
                            << " in frames " << room.first << " to " << room.last;
    }
    for (const walk::PictureSeen& picture : stage.pictures) {
      const std::vector<uint16_t>& shown = Frame(picture.frame);
      const long pixels =
          std::count(shown.begin(), shown.end(), tools::PlaceholderColour(picture.entry));
      EXPECT_EQ(pixels > kPictureShown, picture.shown)
          << std::hex << "entry 0x" << picture.entry << std::dec << " in frame " << picture.frame
          << " (of the run: " << m_start + picture.frame << "): " << pixels << " pixels";
    }
    if (!stage.checkpoint) return;
    const std::unique_ptr<CSaveState> saved = test::ReadSaveFile(m_run.Slot(slot));
    ASSERT_NE(saved, nullptr) << "saved at the checkpoint";
    const walk::Checkpoint& expected = *stage.checkpoint;
    EXPECT_EQ(saved->GetRoom(), expected.room);
    for (const auto& [variable, value] : expected.vars) {
      ASSERT_EQ(saved->GetVars().count(variable), 1u) << std::hex << "0x" << variable;
      EXPECT_EQ(saved->GetVars().at(variable), value) << std::hex << "0x" << variable;
    }
    const std::vector<uint32_t>& held = saved->GetInventory();
    for (uint32_t item : expected.items) {
      EXPECT_NE(std::find(held.begin(), held.end(), item), held.end()) << std::hex << "0x" << item;
    }
    for (uint32_t item : expected.gone) {
      EXPECT_EQ(std::find(held.begin(), held.end(), item), held.end()) << std::hex << "0x" << item;
    }
    const POINT hero = saved->GetHeroPos();
    const POINT camera = saved->GetCameraPos();
    // The view only scrolls sideways: the camera's height, which a room
    // may set (room 0x20001 centres the camera on the hero as he comes in),
    // moves nothing on the screen.
    EXPECT_EQ(test::HeroStandsAt(Frame(stage.heroFrame), hero.x - camera.x, hero.y),
              expected.heroShown)
        << "the hero at (" << hero.x << ", " << hero.y << "), the camera at (" << camera.x << ", "
        << camera.y << "), in frame " << stage.heroFrame
        << " (of the run: " << m_start + stage.heroFrame << ")";
  }

  // Plays a part in one run, side by side with a second one where the
  // build is not sanitized.
  void PlayPart(const std::vector<walk::Stage>& stages) {
    ASSERT_TRUE(m_run.Ready());
    const walk::Run run = walk::Join(stages);
    int saves = 0;
    for (int slot : run.slots) saves = std::max(saves, slot + 1);
    ASSERT_LE(saves, kSlots) << "a slot of its own for each save";
    std::optional<test::ScratchRun> again;
    if (!kPlayOnce) again.emplace();
    ASSERT_TRUE(!again || again->Ready());
    Play(stages, run, again ? &*again : nullptr);
    if (const char* keep = KeepFramesIn()) {
      const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
      std::string part = std::string(test.test_suite_name()) + "." + test.name();
      std::replace(part.begin(), part.end(), '/', '_');
      const fs::path kept = fs::path(keep) / part;
      fs::remove_all(kept);
      fs::create_directories(kept);
      fs::copy(m_run.Dir() / "frames", kept);
    }
  }

  test::ScratchRun m_run;
  // Where the stage being checked starts in the run, the frames of it read
  // so far, and buffers to read more into.
  int m_start = 0;
  std::map<uint32_t, std::vector<uint16_t>> m_frames;
  std::vector<std::vector<uint16_t>> m_spare;
};

// Each part of the walkthrough is a test of its own, so that the parts play
// side by side.
TEST_P(WalkthroughRunTest, ThePartIsPlayedThroughInOneRunAndPlaysTheSameAgain) {
  PlayPart(walk::Parts().at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, WalkthroughRunTest,
                         ::testing::Range(size_t(0), walk::Parts().size()));

// The countdown's failures, each from a game saved with the time nearly
// out, played the same way as a part of their own.
class CountdownEndRunTest : public WalkthroughRunTest {};

TEST_P(CountdownEndRunTest, TheFailureIsPlayedFromItsSavedGameAndPlaysTheSameAgain) {
  PlayPart({walk::CountdownEndStages().at(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(CountdownEnds, CountdownEndRunTest,
                         ::testing::Range(size_t(0), walk::CountdownEndStages().size()));

}  // namespace
