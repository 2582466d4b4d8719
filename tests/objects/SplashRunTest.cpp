#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Types.h"
#include "tests/ProgramRunner.h"
#include "tests/TestSupport.h"
#include "tests/objects/PngFrame.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/TestDataSet.h"

namespace {
namespace fs = std::filesystem;

// Pixels of a frame that differ from `colour`, inside and outside a box.
struct Spots {
  int inside = 0;
  int outside = 0;
};
Spots Differing(const std::vector<uint16_t>& frame, uint16_t colour, RECT box) {
  Spots spots;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (frame[y * 320 + x] == colour) continue;
      const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      (in ? spots.inside : spots.outside) += 1;
    }
  }
  return spots;
}

TEST(SplashRunTest, StartShowsTwoSplashesAndCloseTheThird) {
  test::TempDir home;
  ASSERT_TRUE(tools::WriteTestDataSet(home.Path()));
  test::TempDir out;
  const test::ProgramResult result = test::RunProgram({
      {"PEMBLET_HOME", home.Path()},
      {"PEMBLET_SETTINGS", home / "settings"},
      {"PEMBLET_FIXED_STEP_MS", "40"},
      {"PEMBLET_FRAMES", out.Path()},
      {"PEMBLET_MAX_FRAMES", "3"},
  });
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(out.Path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 3u);

  const auto first = objtest::ReadPngFrame(files.front().string(), 320, 240);
  ASSERT_EQ(first.size(), 320u * 240u);
  EXPECT_EQ(Differing(first, tools::SplashColour(0), RECT{}).outside, 0);

  // The version text, white, at the bottom left; nothing else.
  const auto second = objtest::ReadPngFrame(files[1].string(), 320, 240);
  ASSERT_EQ(second.size(), 320u * 240u);
  const Spots text = Differing(second, tools::SplashColour(1), RECT{8, 200, 160, 232});
  EXPECT_GT(text.inside, 20);
  EXPECT_EQ(text.outside, 0);
  EXPECT_NE(std::find(second.begin(), second.end(), 0xFFFF), second.end());

  const auto last = objtest::ReadPngFrame(files.back().string(), 320, 240);
  ASSERT_EQ(last.size(), 320u * 240u);
  EXPECT_EQ(Differing(last, tools::SplashColour(2), RECT{}).outside, 0);
}

}  // namespace
