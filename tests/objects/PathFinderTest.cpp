#include <gtest/gtest.h>

#include <vector>

#include "objects/PathFinder.h"
#include "objects/Walker.h"
#include "tests/objects/WalkMapArt.h"
#include "tests/resources/MemoryFixture.h"

namespace {

using test::ArtMap;
using test::MakeArtMap;

std::vector<std::pair<int, int>> Pairs(const std::vector<POINT>& points) {
  std::vector<std::pair<int, int>> pairs;
  for (const POINT& p : points) pairs.emplace_back(p.x, p.y);
  return pairs;
}

using Path = std::vector<std::pair<int, int>>;

class PathFinderTest : public test::MemoryFixture {
 protected:
  // Finds a path on art drawn in cells (2 x 2 pixels a character).
  Path Find(const std::vector<std::string>& cells, POINT start, POINT goal) {
    m_art = MakeArtMap(cells, 2);
    m_walker.SetWalkMap(&m_art->map);
    m_walker.SetStart(start.x, start.y);
    m_walker.SetGoal(goal.x, goal.y);
    m_walker.FindPath();
    return Pairs(m_walker.GetPath());
  }
  void Use(std::unique_ptr<ArtMap> art) {
    m_art = std::move(art);
    m_walker.SetWalkMap(&m_art->map);
  }
  void TearDown() override {
    m_walker.SetWalkMap(nullptr);
    m_art.reset();
    test::MemoryFixture::TearDown();
  }

  std::unique_ptr<ArtMap> m_art;
  CWalker m_walker;
};

TEST_F(PathFinderTest, BuildsAGridOfCellsWithFourWalkablePixels) {
  // 5 x 3 pixels: the last odd column and row belong to no cell.
  Use(MakeArtMap({"..#..", ".....", "....."}, 1));
  EXPECT_EQ(m_walker.GetGridWidth(), 2);
  EXPECT_EQ(m_walker.GetGridHeight(), 1);
  EXPECT_TRUE(m_walker.IsWalkable(0, 0));
  EXPECT_FALSE(m_walker.IsWalkable(1, 0));  // one blocked pixel of four
  EXPECT_FALSE(m_walker.IsWalkable(2, 0));
  EXPECT_FALSE(m_walker.IsWalkable(-1, 0));
  EXPECT_FALSE(m_walker.IsWalkable(0, 1));
  EXPECT_TRUE(m_walker.IsOutside(POINT{2, 0}));
  EXPECT_EQ(m_walker.ClampCell(POINT{-5, 9}).x, 0);
  EXPECT_EQ(m_walker.ClampCell(POINT{-5, 9}).y, 0);
  EXPECT_EQ(m_walker.ClampCell(POINT{7, -1}).x, 1);

  m_walker.SetWalkMap(nullptr);
  EXPECT_TRUE(m_walker.IsWalkable(-1, 1000));
  EXPECT_EQ(m_walker.ClampCell(POINT{-5, 9}).x, -5);
}

TEST_F(PathFinderTest, NearestWalkableScansColumnsRightThenLeftRowsDownThenUp) {
  Use(MakeArtMap({".##.",  //
                  "####",  //
                  "####",  //
                  ".#.#"},
                 2));
  struct Case {
    POINT from;
    POINT expected;
  } cases[] = {
      {{3, 5}, {4, 6}},      // cell (1,2): column 2 downward finds (2,3)
      {{7, 4}, {6, 0}},      // cell (3,2): own column, down blocked, then up to (3,0)
      {{1, 2}, {0, 6}},      // cell (0,1): downward before upward
      {{6, 6}, {6, 0}},      // cell (3,3): nothing right of it but its own column
      {{0, 0}, {0, 0}},      // walkable already
      {{101, 57}, {6, 0}},   // clamped to cell (3,3) first
      {{-40, -40}, {0, 0}},  // clamped to cell (0,0)
  };
  for (const Case& c : cases) {
    const POINT p = m_walker.NearestWalkable(c.from.x, c.from.y);
    EXPECT_EQ(Pairs({p}), Pairs({c.expected})) << c.from.x << "," << c.from.y;
  }

  Use(MakeArtMap({".#",  //
                  "##"},
                 2));
  EXPECT_EQ(Pairs({m_walker.NearestWalkable(3, 3)}), Pairs({POINT{0, 0}}));  // leftward last
  Use(MakeArtMap({"##",                                                      //
                  "##"},
                 2));
  EXPECT_EQ(Pairs({m_walker.NearestWalkable(100, 100)}), Pairs({POINT{2, 2}}));  // none at all
}

TEST_F(PathFinderTest, NearestWalkableWithoutAMapSnapsToEvenCoordinates) {
  EXPECT_EQ(Pairs({m_walker.NearestWalkable(101, 57)}), Pairs({POINT{100, 56}}));
  EXPECT_EQ(Pairs({m_walker.NearestWalkable(160, 120)}), Pairs({POINT{160, 120}}));
}

TEST_F(PathFinderTest, NearestWalkableTowardScansFromTheGoalTowardTheStart) {
  Use(MakeArtMap({".#....",  //
                  ".##...",  //
                  ".##...",  //
                  ".##...",  //
                  ".#...."},
                 2));
  struct Case {
    POINT start, goal, expected;
  } cases[] = {
      // Same row: the goal's column is blocked, the next one toward the
      // start is searched upward first.
      {{8, 4}, {2, 4}, {4, 0}},
      // Start below the goal: the goal's side toward the start (downward)
      // first.
      {{8, 8}, {4, 2}, {4, 8}},
      // Start above the goal: upward first.
      {{8, 0}, {4, 6}, {4, 0}},
      // A walkable goal stays; a goal beyond the right edge is clamped first.
      {{8, 4}, {6, 6}, {6, 6}},
      {{0, 0}, {100, 4}, {10, 4}},
  };
  for (const Case& c : cases) {
    const POINT p = m_walker.NearestWalkableToward(c.start.x, c.start.y, c.goal.x, c.goal.y);
    EXPECT_EQ(Pairs({p}), Pairs({c.expected}))
        << c.start.x << "," << c.start.y << " -> " << c.goal.x << "," << c.goal.y;
  }
  // Only the columns from the goal's to the start's are searched; none
  // walkable gives the start's cell.
  Use(MakeArtMap({"#.##.",  //
                  "#.##."},
                 2));
  EXPECT_EQ(Pairs({m_walker.NearestWalkableToward(5, 1, 1, 1)}), Pairs({POINT{2, 0}}));
  EXPECT_EQ(Pairs({m_walker.NearestWalkableToward(5, 1, 6, 2)}), Pairs({POINT{4, 0}}));
}

TEST_F(PathFinderTest, LineOfSightRoundsSamplesHalfAwayFromZero) {
  // From (0,0) to (2,1) the middle sample (1, 0.5) lies in cell (1,1).
  Use(MakeArtMap({"..",  //
                  "#.",  //
                  ".#"},
                 2));
  EXPECT_FALSE(m_walker.LineBlocked(POINT{0, 0}, POINT{1, 1}));
  EXPECT_FALSE(m_walker.LineBlocked(POINT{1, 1}, POINT{1, 1}));
  EXPECT_TRUE(m_walker.LineBlocked(POINT{0, 1}, POINT{0, 1}));
  // The middle sample (0.5, 1) is cell (1,1), not the blocked (0,1).
  EXPECT_FALSE(m_walker.LineBlocked(POINT{1, 0}, POINT{0, 2}));
  Use(MakeArtMap({"...",  //
                  ".#."},
                 2));
  EXPECT_TRUE(m_walker.LineBlocked(POINT{0, 0}, POINT{2, 1}));
  Use(MakeArtMap({".#.",  //
                  "..."},
                 2));
  EXPECT_FALSE(m_walker.LineBlocked(POINT{0, 0}, POINT{2, 1}));
  EXPECT_TRUE(m_walker.LineBlocked(POINT{0, 0}, POINT{2, 0}));
  EXPECT_TRUE(m_walker.LineBlocked(POINT{0, 0}, POINT{-1, 0}));  // outside the grid
}

}  // namespace
