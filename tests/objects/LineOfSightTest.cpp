#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "objects/LineOfSight.h"
#include "tests/objects/ReferenceSight.h"

namespace {

// A grid of cells with its walkable flags and, after Measure, clearances.
class Grid {
 public:
  Grid(int32_t width, int32_t height)
      : m_width(width), m_height(height), m_cells(static_cast<size_t>(width * height), 1) {}

  void Block(int32_t x, int32_t y) { Fill(x, y, x, y, 0); }
  // Sets the cells from (left, top) to (right, bottom) that lie in the grid.
  void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t walkable) {
    for (int32_t y = std::max(top, 0); y <= std::min(bottom, m_height - 1); ++y)
      for (int32_t x = std::max(left, 0); x <= std::min(right, m_width - 1); ++x)
        m_cells[Index(x, y)] = walkable;
  }
  bool Walkable(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_cells[Index(x, y)] != 0;
  }
  CellGrid Measure() {
    MeasureClearance(m_cells.data(), m_width, m_height);
    return CellGrid{m_cells.data(), m_width, m_height};
  }
  bool ReferenceBlocked(POINT a, POINT b) const {
    return test::ReferenceLineBlocked([this](int32_t x, int32_t y) { return Walkable(x, y); }, a,
                                      b);
  }
  int32_t Width() const { return m_width; }
  int32_t Height() const { return m_height; }

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y * m_width + x); }

  int32_t m_width;
  int32_t m_height;
  std::vector<uint8_t> m_cells;
};

class LineOfSightTest : public ::testing::Test {
 protected:
  int Random(int below) { return static_cast<int>(m_random() % static_cast<uint32_t>(below)); }

  // Scattered blocks, and walls across the grid one to four cells thick
  // with an opening or two.
  Grid RandomGrid(int32_t width, int32_t height) {
    Grid grid(width, height);
    for (int i = Random(width * height / 30 + 1); i > 0; --i) {
      const int32_t x = Random(width);
      const int32_t y = Random(height);
      grid.Fill(x, y, x + Random(4), y + Random(4), 0);
    }
    for (int i = Random(4); i > 0; --i) {
      const int32_t thickness = 1 + Random(4);
      const bool vertical = Random(2) == 0;
      const int32_t at = Random(vertical ? width : height);
      const int32_t along = vertical ? height : width;
      const int32_t gap = Random(along);
      const int32_t gapEnd = gap + Random(along / 3 + 1);
      if (vertical) {
        grid.Fill(at, 0, at + thickness - 1, height - 1, 0);
        grid.Fill(at, gap, at + thickness - 1, gapEnd, 1);
      } else {
        grid.Fill(0, at, width - 1, at + thickness - 1, 0);
        grid.Fill(gap, at, gapEnd, at + thickness - 1, 1);
      }
    }
    return grid;
  }
  // A cell of the grid or of a margin of two around it.
  POINT RandomCell(const Grid& grid) {
    return POINT{Random(grid.Width() + 4) - 2, Random(grid.Height() + 4) - 2};
  }

  std::mt19937 m_random{14};
};

TEST_F(LineOfSightTest, ClearanceIsTheChessboardDistanceToABlockedCellOrTheOutside) {
  for (int map = 0; map < 50; ++map) {
    Grid grid(1 + Random(30), 1 + Random(30));
    for (int i = Random(20); i > 0; --i) grid.Block(Random(grid.Width()), Random(grid.Height()));
    const Grid flags = grid;
    const CellGrid cells = grid.Measure();
    for (int32_t y = 0; y < grid.Height(); ++y) {
      for (int32_t x = 0; x < grid.Width(); ++x) {
        int expected = 0;
        if (flags.Walkable(x, y)) {
          expected = std::min({x + 1, y + 1, grid.Width() - x, grid.Height() - y});
          for (int32_t by = 0; by < grid.Height(); ++by)
            for (int32_t bx = 0; bx < grid.Width(); ++bx)
              if (!flags.Walkable(bx, by))
                expected = std::min(expected, std::max(std::abs(bx - x), std::abs(by - y)));
        }
        ASSERT_EQ(cells.ClearanceAt(x, y), expected) << map << ": " << x << "," << y;
      }
    }
  }
}

TEST_F(LineOfSightTest, ClearanceStopsAt255) {
  Grid grid(600, 600);
  const CellGrid cells = grid.Measure();
  EXPECT_EQ(cells.ClearanceAt(0, 0), 1);
  EXPECT_EQ(cells.ClearanceAt(254, 300), 255);
  EXPECT_EQ(cells.ClearanceAt(300, 300), 255);
  EXPECT_EQ(cells.ClearanceAt(600, 300), 0);
}

TEST_F(LineOfSightTest, LinesGiveWhatEverySampleGives) {
  for (int map = 0; map < 60; ++map) {
    Grid grid = RandomGrid(2 + Random(120), 2 + Random(80));
    const CellGrid cells = grid.Measure();
    // One set of lines for many lines, so that walls met are remembered.
    CSightLines lines(cells);
    for (int i = 0; i < 400; ++i) {
      const POINT a = RandomCell(grid);
      const POINT b = RandomCell(grid);
      const bool expected = grid.ReferenceBlocked(a, b);
      ASSERT_EQ(lines.Blocked(a, b), expected)
          << map << ": " << a.x << "," << a.y << " -> " << b.x << "," << b.y;
      ASSERT_EQ(SightBlocked(cells, a, b), expected);
    }
  }
}

TEST_F(LineOfSightTest, ABlockedLineVouchesOnlyForBlockedLinesAroundItsEnd) {
  int vouched = 0;
  for (int map = 0; map < 60; ++map) {
    Grid grid = RandomGrid(20 + Random(120), 20 + Random(80));
    CSightLines lines(grid.Measure());
    // Lines from a few places, as the thinning of a way draws them.
    for (int from = 0; from < 10; ++from) {
      const POINT a = RandomCell(grid);
      for (int i = 0; i < 60; ++i) {
        const POINT b = RandomCell(grid);
        const int32_t around = lines.BlockedAround(a, b);
        ASSERT_EQ(around != 0, grid.ReferenceBlocked(a, b));
        // The cells less than `around` from b, as far as the grid and its
        // margin go: all those near b and some farther ones.
        const int32_t reach = std::min(around - 1, grid.Width() + grid.Height());
        vouched += reach > 0 ? 1 : 0;
        const auto check = [&](int32_t x, int32_t y) {
          ASSERT_TRUE(grid.ReferenceBlocked(a, POINT{x, y}))
              << map << ": " << a.x << "," << a.y << " -> " << b.x << "," << b.y << " vouches for "
              << x << "," << y;
        };
        const int32_t near = std::min(reach, 6);
        for (int32_t y = b.y - near; y <= b.y + near; ++y)
          for (int32_t x = b.x - near; x <= b.x + near; ++x) check(x, y);
        for (int k = reach > near ? 20 : 0; k > 0; --k) {
          const int32_t left = std::max(b.x - reach, -2);
          const int32_t top = std::max(b.y - reach, -2);
          const int32_t right = std::min(b.x + reach, grid.Width() + 1);
          const int32_t bottom = std::min(b.y + reach, grid.Height() + 1);
          check(left + Random(right - left + 1), top + Random(bottom - top + 1));
        }
      }
    }
  }
  // Walls did vouch for other lines.
  EXPECT_GT(vouched, 100);
}

TEST_F(LineOfSightTest, LongLinesOnAHugeGridAreSampledAsDefined) {
  // Far from the origin and long, the float's drift can take a sample across
  // a half: such lines are sampled one by one.
  Grid grid(1800, 1800);
  for (int i = 0; i < 3000; ++i) grid.Block(Random(1800), Random(1800));
  const CellGrid cells = grid.Measure();
  CSightLines lines(cells);
  for (int i = 0; i < 300; ++i) {
    const POINT a{Random(1800), Random(1800)};
    const POINT b{Random(1800), Random(1800)};
    ASSERT_EQ(lines.Blocked(a, b), grid.ReferenceBlocked(a, b))
        << a.x << "," << a.y << " -> " << b.x << "," << b.y;
  }
}

}  // namespace
