/*
 * Runs the whole program on a test data set with a 40 ms fixed step and frame dumping capped at
 * three frames, then reads the dumped PNG frames back as RGB565. Differing counts the pixels that
 * are not a given splash colour, inside and outside a box. The first and last frames must be
 * entirely their splash colour. The second may differ only in a box at the bottom left, where
 * white text must lie within set margins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Types.h"
#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"
#include "tests/objects/PngFrame.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/TestDataSet.h"

namespace {

// Pixels of a frame that differ from `colour`, inside and outside a box.
struct Spots {
  int inside = 0;
  int outside = 0;
};
// Assumes a 320 x 240 frame stored row by row. Box edges are half-open, so right and bottom lie
// outside it, and an empty RECT{} counts every differing pixel as outside.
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
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  test::TempDir out;
  const test::ProgramResult result = test::RunProgram({
      {"PEMBLET_HOME", home.Path()},
      {"PEMBLET_SETTINGS", home / "settings"},
      {"PEMBLET_FIXED_STEP_MS", "40"},
      {"PEMBLET_FRAMES", out.Path()},
      {"PEMBLET_MAX_FRAMES", "3"},
  });
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<std::string> files;
  // Frames are picked by their place in name order: front, [1] and back.
  for (const std::string& name : test::SortedNames(out.Path())) files.push_back(out / name);
  ASSERT_GE(files.size(), 3u);

  const auto first = objtest::ReadPngFrame(files.front(), 320, 240);
  ASSERT_EQ(first.size(), 320u * 240u);
  EXPECT_EQ(Differing(first, tools::SplashColour(0), RECT{}).outside, 0);

  // The version text at the bottom left, nothing else: white, from 10
  // pixels off the left edge and ending above the bottom margin.
  const auto second = objtest::ReadPngFrame(files[1], 320, 240);
  ASSERT_EQ(second.size(), 320u * 240u);
  const Spots text = Differing(second, tools::SplashColour(1), RECT{8, 200, 160, 232});
  EXPECT_GT(text.inside, 20);
  EXPECT_EQ(text.outside, 0);
  // The bounding box of the pure white (0xFFFF) pixels. The starting values lie beyond the frame,
  // so the first white pixel replaces all four.
  int left = 320, right = -1, top = 240, bottom = -1;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (second[y * 320 + x] != 0xFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(left, 10);
  EXPECT_LE(left, 12);
  EXPECT_GT(right, 60);
  EXPECT_GT(top, 200);
  EXPECT_LE(bottom, 230);

  const auto last = objtest::ReadPngFrame(files.back(), 320, 240);
  ASSERT_EQ(last.size(), 320u * 240u);
  EXPECT_EQ(Differing(last, tools::SplashColour(2), RECT{}).outside, 0);
}

}  // namespace
