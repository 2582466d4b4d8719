// The first playable path in the real program on the test data set, driven
// by an input script under the fixed-step clock: the splash screens, the
// start screen (a saved game exists, so it offers Load and New Game), New
// Game, the opening cutscene skipped by a tap, and room 0x20006 entered for
// a new game's arrival. The frame dump shows each of these.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ProgramRunner.h"
#include "tests/objects/PngFrame.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/SaveGameWriter.h"
#include "tools/lib/TestDataCutscenes.h"

namespace {

constexpr int kPathFrames = 200;
// The new-game button's picture, the picture that fills the screen under the
// start screen's buttons and through the opening cutscene, and the hub's
// background of a new game's arrival (its normal one is 0x2000A).
constexpr uint32_t kNewGameButton = 0x4F021;
constexpr uint32_t kOpeningPicture = 0x4E800;
constexpr uint32_t kArrivalBackground = 0x2000B;
constexpr uint32_t kNormalBackground = 0x2000A;

// How many pixels of a frame have the colour.
size_t CountColour(const std::vector<uint16_t>& pixels, uint16_t colour) {
  return size_t(std::count(pixels.begin(), pixels.end(), colour));
}

TEST(FirstPathRunTest, StartScreenNewGameCutsceneAndTheArrival) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  tools::SaveGameImage saved;
  saved.room = 0x20006;
  saved.name = u"EARLIER";
  ASSERT_TRUE(tools::WriteSaveGameFile(run.Slot(0), saved));
  const test::ProgramResult result = run.RunScript(
      "# New Game on the start screen\n40 down 160 172\n41 up 160 172\n"
      "# a tap skips the opening cutscene\n80 down 160 120\n81 up 160 120\n",
      "path.txt", kPathFrames);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  auto frame = [&](int index) { return objtest::ReadPngFrame(run.FramePath(index), 320, 240); };

  // The two splash screens.
  for (int index : {0, 1}) {
    const std::vector<uint16_t> splash = frame(index);
    ASSERT_EQ(splash.size(), 320u * 240u) << index;
    EXPECT_GT(CountColour(splash, tools::SplashColour(index)), splash.size() / 2) << index;
  }
  // The start screen with its New Game button.
  const std::vector<uint16_t> start = frame(30);
  ASSERT_EQ(start.size(), 320u * 240u);
  EXPECT_EQ(start[180 * 320 + 190], tools::PlaceholderColour(kNewGameButton));
  // After New Game, the opening cutscene fills the screen, buttons gone.
  const std::vector<uint16_t> cutscene = frame(60);
  EXPECT_EQ(CountColour(cutscene, tools::CutscenePictureColour(kOpeningPicture)), cutscene.size());
  // After the tap, the hub shows the background of a new game's arrival.
  const std::vector<uint16_t> hub = frame(kPathFrames - 10);
  EXPECT_GT(CountColour(hub, tools::PlaceholderColour(kArrivalBackground)), hub.size() / 2);
  EXPECT_EQ(CountColour(hub, tools::PlaceholderColour(kNormalBackground)), 0u);
}

}  // namespace
