// The path finder's search, way extraction and line of sight against a plain
// reference on many random maps: the found paths must be the same point for
// point, which pins the open list's order (lowest priority, the first of equal
// ones in an array whose last entry fills each hole) and every tie-break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "objects/PathFinder.h"
#include "objects/Walker.h"
#include "tests/objects/PlainOpenList.h"
#include "tests/objects/ReferenceSight.h"
#include "tests/objects/WalkMapArt.h"
#include "tests/resources/MemoryFixture.h"

namespace {

constexpr POINT kNeighbours[8] = {{0, -1},  {1, 0},  {0, 1}, {-1, 0},
                                  {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr uint32_t kUnvisited = 0xFFFFFFFF;

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The search as plainly as it can be written, on the finder's walkable grid.
class ReferenceSearch {
 public:
  explicit ReferenceSearch(const CPathFinder& finder)
      : m_finder(finder), m_width(finder.GetGridWidth()), m_height(finder.GetGridHeight()) {}

  bool LineBlocked(POINT a, POINT b) const {
    return test::ReferenceLineBlocked(
        [this](int32_t x, int32_t y) { return m_finder.IsWalkable(x, y); }, a, b);
  }

  bool Run(std::vector<POINT>& path, POINT start, POINT goal) {
    const POINT s{start.x / 2, start.y / 2};
    const POINT g{goal.x / 2, goal.y / 2};
    if (m_width * m_height == 0 || Outside(s)) return false;
    m_steps.assign(static_cast<size_t>(m_width * m_height), kUnvisited);
    test::PlainOpenList<POINT> open;
    open.Push(s, Priority(s, g));
    Step(s) = 1;
    while (!open.Empty()) {
      const POINT c = open.PopFirstLowest();
      for (const POINT& d : kNeighbours) {
        const POINT n{c.x + d.x, c.y + d.y};
        if (!Outside(n) && Step(n) == kUnvisited && m_finder.IsWalkable(n.x, n.y)) {
          Step(n) = Step(c) + 1;
          open.Push(n, Priority(n, g));
        }
        if (Same(n, g)) {
          Extract(path, s, g);
          return true;
        }
      }
    }
    return false;
  }

 private:
  static uint16_t Priority(POINT c, POINT g) {
    const uint32_t dx = static_cast<uint32_t>(c.x - g.x);
    const uint32_t dy = static_cast<uint32_t>(c.y - g.y);
    return static_cast<uint16_t>(dx * dx + dy * dy);
  }
  bool Outside(POINT c) const { return c.x < 0 || c.y < 0 || c.x >= m_width || c.y >= m_height; }
  uint32_t& Step(POINT c) { return m_steps[static_cast<size_t>(c.y * m_width + c.x)]; }
  uint32_t StepOrUnvisited(POINT c) { return Outside(c) ? kUnvisited : Step(c); }

  // Down the step counts from the goal; each anchor is followed by the last
  // cell of the way in its sight, or by the next one when it sees none.
  void Extract(std::vector<POINT>& path, POINT s, POINT g) {
    std::vector<POINT> way{g};
    while (!Same(way.back(), s)) {
      POINT lowest{};
      uint32_t lowestStep = kUnvisited;
      for (const POINT& d : kNeighbours) {
        const POINT n{way.back().x + d.x, way.back().y + d.y};
        if (StepOrUnvisited(n) < lowestStep) {
          lowest = n;
          lowestStep = StepOrUnvisited(n);
        }
      }
      way.push_back(lowest);
    }
    path.push_back(POINT{g.x * 2, g.y * 2});
    for (size_t anchor = 0; anchor + 1 < way.size();) {
      size_t next = way.size() - 1;
      while (next > anchor + 1 && LineBlocked(way[anchor], way[next])) --next;
      anchor = next;
      path.push_back(POINT{way[anchor].x * 2, way[anchor].y * 2});
    }
  }

  const CPathFinder& m_finder;
  int32_t m_width;
  int32_t m_height;
  std::vector<uint32_t> m_steps;
};

class PathSearchOrderTest : public test::MemoryFixture {
 protected:
  void TearDown() override {
    m_walker.SetWalkMap(nullptr);
    m_art.reset();
    test::MemoryFixture::TearDown();
  }

  int Random(int below) { return static_cast<int>(m_random() % static_cast<uint32_t>(below)); }
  POINT RandomPixel(int width, int height) { return POINT{Random(width), Random(height)}; }

  // A map of the given size in cells with random blocked rectangles, from
  // single pixels (one blocked cell) to walls.
  void MakeRandomMap(int columns, int rows, int obstacles) {
    const int width = columns * 2;
    const int height = rows * 2;
    m_art = test::MakeUniformMap(width, height, 1, 128);
    for (int i = 0; i < obstacles; ++i) {
      const int left = Random(width);
      const int top = Random(height);
      const int right =
          std::min(width - 1, left + (Random(3) == 0 ? Random(width / 2) : Random(3)));
      const int bottom =
          std::min(height - 1, top + (Random(3) == 0 ? Random(height / 2) : Random(3)));
      test::BlockRect(*m_art, left, top, right, bottom);
    }
    m_walker.SetWalkMap(&m_art->map);
  }
  // Walls across the map, one to four cells thick, each with an opening.
  void AddWalls(int walls) {
    const int width = m_art->map.GetWidth();
    const int height = m_art->map.GetHeight();
    for (int i = 0; i < walls; ++i) {
      const int thickness = 2 * (1 + Random(4));
      const bool vertical = Random(2) == 0;
      const int at = Random(vertical ? width : height);
      const int along = vertical ? height : width;
      const int gap = Random(along);
      const int gapEnd = std::min(along - 1, gap + 2 + Random(along / 4));
      for (int k = 0; k < along; ++k) {
        for (int t = at; t < std::min(at + thickness, vertical ? width : height); ++t) {
          const bool open = k >= gap && k <= gapEnd;
          const uint8_t material = open ? 1 : 0;
          if (vertical) test::SetPixel(*m_art, t, k, 0, material, 128);
          if (!vertical) test::SetPixel(*m_art, k, t, 0, material, 128);
        }
      }
    }
    m_walker.SetWalkMap(&m_art->map);
  }

  // Searches between random points, walkable or not, a few inside the grid's
  // edge or just outside it, and compares with the reference.
  void CompareSearches(int searches) {
    ReferenceSearch reference(m_walker);
    const int width = m_art->map.GetWidth();
    const int height = m_art->map.GetHeight();
    for (int i = 0; i < searches; ++i) {
      const POINT start = RandomPixel(width, height);
      const POINT goal = Random(8) == 0 ? POINT{Random(width + 4) - 2, Random(height + 4) - 2}
                                        : RandomPixel(width, height);
      std::vector<POINT> found;
      std::vector<POINT> expected;
      const bool ok = m_walker.Search(found, start.x, start.y, goal.x, goal.y);
      ASSERT_EQ(ok, reference.Run(expected, start, goal));
      ASSERT_EQ(found.size(), expected.size());
      for (size_t k = 0; k < found.size(); ++k) {
        ASSERT_EQ(found[k].x, expected[k].x) << k;
        ASSERT_EQ(found[k].y, expected[k].y) << k;
      }
      ++m_found;
      if (ok) ++m_ways;
    }
  }

  std::mt19937 m_random{14};
  std::unique_ptr<test::ArtMap> m_art;
  CWalker m_walker;
  int m_found = 0;
  int m_ways = 0;
};

TEST_F(PathSearchOrderTest, SmallRandomMapsGiveTheReferencePaths) {
  for (int map = 0; map < 300; ++map) {
    const int columns = 2 + Random(40);
    const int rows = 2 + Random(30);
    MakeRandomMap(columns, rows, Random(columns * rows / 4 + 1));
    SCOPED_TRACE(map);
    CompareSearches(4);
  }
  // Enough of them found a way for the comparison to mean something.
  EXPECT_GT(m_ways, m_found / 2);
}

TEST_F(PathSearchOrderTest, WideRandomMapsWithWrappingPrioritiesGiveTheReferencePaths) {
  // Cells more than 256 apart have priorities that wrap around 16 bits.
  for (int map = 0; map < 6; ++map) {
    MakeRandomMap(300 + Random(100), 20 + Random(20), 60);
    SCOPED_TRACE(map);
    CompareSearches(3);
  }
  EXPECT_GT(m_ways, 0);
}

TEST_F(PathSearchOrderTest, RoomsWithWallsGiveTheReferencePaths) {
  // Long walls make the thinning's lines of sight meet the same walls again
  // and again.
  for (int map = 0; map < 40; ++map) {
    const int columns = 30 + Random(60);
    const int rows = 20 + Random(30);
    MakeRandomMap(columns, rows, Random(8));
    AddWalls(1 + Random(4));
    SCOPED_TRACE(map);
    CompareSearches(4);
  }
  EXPECT_GT(m_ways, m_found / 2);
}

TEST_F(PathSearchOrderTest, LineOfSightMatchesTheReferenceSamples) {
  for (int map = 0; map < 40; ++map) {
    const int columns = 2 + Random(60);
    const int rows = 2 + Random(60);
    MakeRandomMap(columns, rows, Random(columns * rows / 8 + 1));
    ReferenceSearch reference(m_walker);
    for (int i = 0; i < 200; ++i) {
      // Cells inside the grid and a margin around it.
      const POINT a{Random(columns + 4) - 2, Random(rows + 4) - 2};
      const POINT b{Random(columns + 4) - 2, Random(rows + 4) - 2};
      ASSERT_EQ(m_walker.LineBlocked(a, b), reference.LineBlocked(a, b))
          << a.x << "," << a.y << " -> " << b.x << "," << b.y;
    }
  }
}

}  // namespace
