// The walkthrough played in the real program on the test data set, headless
// under the fixed-step clock: each stage of each area is a run that loads
// the game the stage before saved, plays on and saves. The dumped frames
// show the lines said, the rooms reached and the hero where the saved game
// says he stands; each saved game holds what the story holds there. A
// second playing gives the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/FrameDump.h"
#include "tests/HeroInFrame.h"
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

// Frames a stage may run beyond its script before the menu's quit ends it.
constexpr int kSpareFrames = 100;
constexpr uint16_t kWhite = 0xFFFF;
// Pixels of a picture's placeholder colour that show it on the screen: most
// of the smallest placeholder (16 x 16) outside its label.
constexpr long kPictureShown = 150;

class WalkthroughRunTest : public test::MemoryFixture,
                           public ::testing::WithParamInterface<size_t> {
 protected:
  std::vector<uint16_t> Frame(int frame) const {
    return objtest::ReadPngFrame(m_run.FramePath(uint32_t(frame)), 320, 240);
  }

  // Plays the stages; checks what each shows and saves with `check`. The
  // dumped frames of every stage, in order.
  std::vector<std::string> Play(const std::vector<walk::Stage>& stages, bool check) {
    std::vector<std::string> frames;
    // No saved games: the start screen offers New Game alone.
    fs::remove_all(m_run.Dir() / "SaveGame");
    for (const walk::Stage& stage : stages) {
      SCOPED_TRACE("stage " + stage.name);
      fs::remove(m_run.Slot(1));
      if (stage.from) EXPECT_TRUE(tools::WriteSaveGameFile(m_run.Slot(0), stage.from()));
      const int limit = stage.frames + kSpareFrames;
      const std::string input = m_run.Dir() / (stage.name + ".txt");
      std::ofstream(input) << stage.input;
      fs::remove_all(m_run.Dir() / "frames");
      fs::create_directory(m_run.Dir() / "frames");
      const test::ProgramResult result =
          test::RunProgram(m_run.Env({{"PEMBLET_INPUT", input},
                                      {"PEMBLET_FIXED_STEP_MS", "40"},
                                      {"PEMBLET_FRAMES_EVERY", std::to_string(walk::kDumpEvery)},
                                      {"PEMBLET_MAX_FRAMES", std::to_string(limit)}}),
                           test::kEndBoundMs);
      EXPECT_EQ(result.exitCode, 0) << result.errors;
      const std::vector<std::string> dumped = test::ReadAll(m_run.Dir() / "frames");
      EXPECT_LT(dumped.size() * walk::kDumpEvery, size_t(limit)) << "ended by the script";
      frames.insert(frames.end(), dumped.begin(), dumped.end());
      if (check) Check(stage);
      // The next stage loads what this one saved; after a side trip, or a
      // stage that ends where the game cannot go on, the game this one
      // loaded.
      if (stage.sideTrip || !stage.checkpoint) continue;
      std::error_code error;
      if (stage.slot != 0) {
        fs::copy_file(m_run.Slot(stage.slot), m_run.Slot(0), fs::copy_options::overwrite_existing,
                      error);
      }
      if (error || !fs::exists(m_run.Slot(0))) {
        ADD_FAILURE() << "stage " << stage.name << " saved nothing";
        break;
      }
    }
    return frames;
  }

  void Check(const walk::Stage& stage) {
    for (const walk::LineSeen& line : stage.lines) {
      bool seen = false;
      const int first =
          line.first + (walk::kDumpEvery - line.first % walk::kDumpEvery) % walk::kDumpEvery;
      for (int f = first; f <= line.last && !seen; f += walk::kDumpEvery) {
        seen = test::FindText(Frame(f), line.text, kWhite).has_value();
      }
      EXPECT_TRUE(seen) << "\"" << line.text << "\" in frames " << line.first << " to "
                        << line.last;
    }
    for (const walk::RoomSeen& room : stage.rooms) {
      const std::vector<uint16_t> shown = Frame(room.frame);
      EXPECT_GT(std::count(shown.begin(), shown.end(), tools::PlaceholderColour(room.background)),
                long(shown.size() / 2))
          << std::hex << "background 0x" << room.background << std::dec << " in frame "
          << room.frame;
    }
    for (const walk::PictureSeen& picture : stage.pictures) {
      const std::vector<uint16_t> shown = Frame(picture.frame);
      const long pixels =
          std::count(shown.begin(), shown.end(), tools::PlaceholderColour(picture.entry));
      EXPECT_EQ(pixels > kPictureShown, picture.shown)
          << std::hex << "entry 0x" << picture.entry << std::dec << " in frame " << picture.frame
          << ": " << pixels << " pixels";
    }
    if (!stage.checkpoint) return;
    const std::unique_ptr<CSaveState> saved = test::ReadSaveFile(m_run.Slot(stage.slot));
    ASSERT_NE(saved, nullptr) << "saved at the checkpoint";
    const walk::Checkpoint& expected = *stage.checkpoint;
    EXPECT_EQ(saved->GetRoom(), expected.room);
    for (const auto& [variable, value] : expected.vars) {
      ASSERT_EQ(saved->GetVars().count(variable), 1u) << std::hex << "0x" << variable;
      EXPECT_EQ(saved->GetVars().at(variable), value) << std::hex << "0x" << variable;
    }
    for (uint32_t item : expected.items) {
      const std::vector<uint32_t>& held = saved->GetInventory();
      EXPECT_NE(std::find(held.begin(), held.end(), item), held.end()) << std::hex << "0x" << item;
    }
    const POINT hero = saved->GetHeroPos();
    const POINT camera = saved->GetCameraPos();
    // The view only scrolls sideways: the camera's height, which a room
    // may set (room 0x20001 centres the camera on the hero as he comes in),
    // moves nothing on the screen.
    EXPECT_EQ(test::HeroStandsAt(Frame(stage.heroFrame), hero.x - camera.x, hero.y),
              expected.heroShown)
        << "the hero at (" << hero.x << ", " << hero.y << "), the camera at (" << camera.x << ", "
        << camera.y << "), in frame " << stage.heroFrame;
  }

  test::ScratchRun m_run;
};

// Under a sanitizer one play checks memory and threads; the normal build
// checks that a second play gives the same frames.
#ifdef PEMBLET_SANITIZED
constexpr bool kPlayOnce = true;
#else
constexpr bool kPlayOnce = false;
#endif

// Each part of the walkthrough is a test of its own, so that the parts play
// side by side.
TEST_P(WalkthroughRunTest, ThePartIsPlayedThroughAndPlaysTheSameAgain) {
  ASSERT_TRUE(m_run.Ready());
  const std::vector<walk::Stage> stages = walk::Parts().at(GetParam());
  const std::vector<std::string> first = Play(stages, true);
  if (HasFailure() || kPlayOnce) return;
  const std::vector<std::string> second = Play(stages, false);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_TRUE(first[i] == second[i]) << "dumped frame " << i << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, WalkthroughRunTest,
                         ::testing::Range(size_t(0), walk::Parts().size()));

}  // namespace
