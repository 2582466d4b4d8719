// The cover of the dirty rectangles: exactly their pixels inside the
// bounds, each in one rectangle only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/RectCover.h"
#include "graphics/Rotation.h"

namespace {

// The bounds are small enough for every pixel to be counted.
constexpr int kW = 24, kH = 16;

// How many of the rectangles hold each pixel of the bounds.
std::vector<int> Counts(const std::vector<RECT>& rects) {
  // Only pixels inside kW by kH are counted, with right and bottom edges excluded, so parts of
  // rectangles outside the bounds are ignored.
  std::vector<int> counts(kW * kH, 0);
  for (const RECT& r : rects) {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) ++counts[y * kW + x];
      }
    }
  }
  return counts;
}

// In the cover, every pixel covered by the input must lie in exactly one rectangle and every other
// pixel in none, cutting both along rows and down columns, and no piece may be empty.
TEST(RectCoverTest, EachCoveredPixelOnce) {
  const RECT bounds{0, 0, kW, kH};
  struct Case {
    const char* name;
    std::vector<RECT> rects;
    size_t pieces;  // the fewest the bands allow
  };
  const Case cases[] = {
      {"nothing", {}, 0},
      {"one", {{2, 3, 8, 9}}, 1},
      {"the same twice", {{2, 3, 8, 9}, {2, 3, 8, 9}}, 1},
      {"one inside another", {{0, 0, 10, 10}, {2, 2, 4, 4}}, 1},
      {"side by side, touching", {{0, 0, 4, 6}, {4, 0, 8, 6}}, 1},
      {"one above the other, touching", {{0, 0, 4, 3}, {0, 3, 4, 8}}, 1},
      {"crossing", {{4, 0, 8, 12}, {0, 4, 12, 8}}, 3},
      {"overlapping corners", {{0, 0, 6, 6}, {4, 4, 10, 10}, {8, 8, 14, 14}}, 5},
      {"apart in one band", {{0, 2, 3, 5}, {6, 2, 9, 5}}, 2},
      {"apart with a gap between", {{0, 0, 4, 2}, {0, 5, 4, 7}}, 2},
      {"partly outside", {{-5, -5, 3, 3}, {20, 10, 40, 40}}, 2},
      {"wholly outside or empty", {{-9, 0, -1, 4}, {30, 0, 40, 4}, {5, 5, 5, 9}, {6, 8, 9, 7}}, 0},
      {"empty beside one", {{-9, 0, -1, 4}, {5, 5, 5, 9}, {4, 2, 8, 6}}, 1},
      {"many",
       {{0, 0, 5, 5},
        {3, 1, 9, 4},
        {7, 3, 12, 11},
        {1, 6, 4, 15},
        {2, 9, 20, 12},
        {15, 0, 24, 2},
        {18, 1, 22, 16}},
       0},
  };
  for (const Case& c : cases) {
    for (bool vertical : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (vertical ? ", down the columns" : ""));
      const std::vector<RECT> cover = DisjointCover(c.rects, bounds, vertical);
      const std::vector<int> want = Counts(c.rects), got = Counts(cover);
      for (int i = 0; i < kW * kH; ++i) {
        ASSERT_EQ(got[i], want[i] > 0 ? 1 : 0) << "pixel " << i % kW << "," << i / kW;
      }
      for (const RECT& r : cover) EXPECT_FALSE(IsRectEmpty(r));
      // A pieces value of 0 skips the count, except for the empty input, which must give none;
      // counts are checked only along rows.
      if (!vertical && (c.pieces != 0 || c.rects.empty())) {
        EXPECT_EQ(cover.size(), c.pieces);
      }
    }
  }
  // An L: cut along the rows, or down the columns.
  const std::vector<RECT> ell{{0, 0, 10, 2}, {0, 2, 4, 6}};
  // Along rows the L splits into its 10-wide top band and the 4-wide part below; down the columns
  // it splits into the 4-wide left column of height 6 and the rest of the top band.
  const std::vector<RECT> rows = DisjointCover(ell, bounds, false);
  const std::vector<RECT> columns = DisjointCover(ell, bounds, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(SameRect(rows[0], RECT{0, 0, 10, 2}));
  EXPECT_TRUE(SameRect(rows[1], RECT{0, 2, 4, 6}));
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_TRUE(SameRect(columns[0], RECT{0, 0, 4, 6}));
  EXPECT_TRUE(SameRect(columns[1], RECT{4, 0, 10, 2}));
}

}  // namespace
