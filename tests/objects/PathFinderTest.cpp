#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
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

TEST_F(PathFinderTest, SearchTakesTheFirstOfEqualPrioritiesAfterMovingTheLastIntoTheHole) {
  // Both ways around the wall are equally good; the open list's order sends
  // the search round the left end, and the thinning keeps one corner.
  const Path path = Find({"..S..",  //
                          ".....",  //
                          ".###.",  //
                          ".....",  //
                          "..G.."},
                         POINT{4, 0}, POINT{4, 8});
  EXPECT_EQ(path, (Path{{4, 8}, {0, 4}, {4, 0}}));
}

TEST_F(PathFinderTest, ThinningKeepsTheLastCellInSightOfEachAnchor) {
  const Path path = Find({"S.....",  //
                          "#####.",  //
                          "......",  //
                          ".#####",  //
                          ".....G"},
                         POINT{0, 0}, POINT{10, 8});
  // Start and goal lie in the map's corners, where the way down looks at
  // neighbours outside the grid. The segment (8,4)-(10,2) crosses the blocked pixel (9,3), but no
  // square beside it is open enough for a corner.
  EXPECT_EQ(path, (Path{{10, 8}, {2, 8}, {0, 6}, {2, 4}, {8, 4}, {10, 2}, {8, 0}, {0, 0}}));
  EXPECT_EQ(Pairs({m_walker.GetStart(), m_walker.GetGoal()}), (Path{{0, 0}, {10, 8}}));
}

TEST_F(PathFinderTest, BlockedStartAndGoalMoveOntoWalkableCells) {
  const std::vector<std::string> cells = {"....",  //
                                          ".##.",  //
                                          "...."};
  // The start moves down to (2,4); the goal (6,0) is reached round the
  // obstacle, the corner at (4,4) being the last cell in sight of it.
  EXPECT_EQ(Find(cells, POINT{2, 2}, POINT{6, 0}), (Path{{6, 0}, {4, 4}, {2, 4}}));
  EXPECT_EQ(Pairs({m_walker.GetStart(), m_walker.GetGoal()}), (Path{{2, 4}, {6, 0}}));
  // The goal on the obstacle lies below the start: its column is searched
  // upward first.
  EXPECT_EQ(Find(cells, POINT{0, 0}, POINT{2, 2}), (Path{{2, 0}, {0, 0}}));
  EXPECT_EQ(Pairs({m_walker.GetGoal()}), (Path{{2, 0}}));
}

TEST_F(PathFinderTest, DegenerateMapsEndWithTheStartAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    POINT start, goal;
    Path path;
  } cases[] = {
      {"all blocked", {"####", "####", "####", "####"}, {7, 7}, {0, 0}, {{6, 6}}},
      {"unreachable", {"..#..", "..#.."}, {0, 0}, {8, 0}, {{0, 0}}},
      {"single cell", {"."}, {0, 0}, {1, 1}, {{0, 0}}},
      {"goal in the start's cell", {"...", "...", "..."}, {2, 2}, {3, 3}, {{2, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(c.cells, c.start, c.goal), c.path) << c.name;
    EXPECT_EQ(Pairs({m_walker.GetGoal()}), Path{c.path.back()}) << c.name;
  }
}

TEST_F(PathFinderTest, MapsWithoutCellsOrWithoutAMapNeverSearch) {
  Use(test::MakeUniformMap(1, 1, 1, 128));
  EXPECT_EQ(m_walker.GetGridWidth(), 0);
  m_walker.SetStart(0, 0);
  m_walker.SetGoal(5, 5);
  m_walker.FindPath();
  EXPECT_EQ(Pairs(m_walker.GetPath()), (Path{{0, 0}}));
  std::vector<POINT> path;
  EXPECT_FALSE(m_walker.Search(path, 0, 0, 0, 0));

  m_walker.SetWalkMap(nullptr);
  m_walker.SetStart(3, 5);
  m_walker.SetGoal(101, 57);
  m_walker.FindPath();
  EXPECT_EQ(Pairs(m_walker.GetPath()), (Path{{101, 57}, {3, 5}}));
}

TEST_F(PathFinderTest, SearchingWithABlockedGoalOrStartStillEnds) {
  // Not what FindPath asks, but the search must not loop: the goal is found
  // as a neighbour, and the extraction moves on although the goal sees
  // nothing.
  Use(MakeArtMap({"...",  //
                  "..#"},
                 2));
  std::vector<POINT> path;
  ASSERT_TRUE(m_walker.Search(path, 0, 0, 4, 2));
  EXPECT_EQ(Pairs(path), (Path{{4, 2}, {2, 2}, {0, 0}}));

  // A blocked start is seen by no anchor; the last one still moves on to it.
  Use(MakeArtMap({"#..",  //
                  "..."},
                 2));
  path.clear();
  ASSERT_TRUE(m_walker.Search(path, 0, 0, 4, 2));
  EXPECT_EQ(Pairs(path), (Path{{4, 2}, {2, 2}, {0, 0}}));
}

// A serpentine of corridors one cell wide over a 1280 x 480 map: the way is
// longer than 16-bit step counts can count.
TEST_F(PathFinderTest, AWayLongerThanSixteenBitsIsFound) {
  const int width = 1280;
  const int height = 480;
  Use(test::MakeUniformMap(width, height, 1, 128));
  test::ArtMap& art = *m_art;
  const int columns = width / 2;
  const int rows = height / 2;
  for (int cy = 1; cy < rows; cy += 2) {
    // Walls on the odd rows, open at the right end and the left end in turn;
    // the last row is closed.
    const int gap = cy == rows - 1 ? -1 : ((cy / 2) % 2 == 0 ? columns - 1 : 0);
    for (int cx = 0; cx < columns; ++cx)
      if (cx != gap) test::BlockRect(art, cx * 2, cy * 2, cx * 2 + 1, cy * 2 + 1);
  }
  m_walker.SetWalkMap(&art.map);
  m_walker.SetStart(0, 0);
  m_walker.SetGoal(0, height - 4);
  m_walker.FindPath();
  const std::vector<POINT>& path = m_walker.GetPath();
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(Pairs({path.front(), path.back()}), (Path{{0, height - 4}, {0, 0}}));
  EXPECT_EQ(Pairs({m_walker.GetGoal()}), (Path{{0, height - 4}}));
  // The way goes down corridor by corridor, never through a wall.
  for (size_t i = 0; i + 1 < path.size(); ++i)
    EXPECT_LE(std::abs(path[i + 1].y - path[i].y), 8) << i;
}

TEST_F(PathFinderTest, AnUnreachableGoalOnAHugeMapEnds) {
  // Far cells' priorities wrap around 16 bits; the search still covers
  // every reachable cell and gives up.
  Use(test::MakeUniformMap(1280, 480, 1, 128));
  test::BlockRect(*m_art, 1200, 0, 1201, 479);
  m_walker.SetWalkMap(&m_art->map);
  m_walker.SetStart(0, 478);
  m_walker.SetGoal(1278, 0);
  m_walker.FindPath();
  EXPECT_EQ(Pairs(m_walker.GetPath()), (Path{{0, 478}}));

  m_walker.SetGoal(1198, 0);
  m_walker.FindPath();
  EXPECT_EQ(Pairs(m_walker.GetPath()), (Path{{1198, 0}, {0, 478}}));
}

class CornerTest : public PathFinderTest {
 protected:
  // A 21 x 21 pixel map, all walkable but the given rectangles.
  void SetUpMap(std::initializer_list<RECT> blocked) {
    Use(test::MakeUniformMap(21, 21, 1, 128));
    for (const RECT& r : blocked) test::BlockRect(*m_art, r.left, r.top, r.right, r.bottom);
  }
};

TEST_F(CornerTest, PushesTwoFourOrSixPixelsAsideWhereTheSquareIsOpenEnough) {
  struct Case {
    RECT blocked;
    Path path;
  } cases[] = {
      {{10, 10, 10, 10}, {{0, 10}, {10, 8}, {20, 10}}},  // 24 open around (10,8)
      {{10, 7, 12, 13}, {{0, 10}, {10, 6}, {20, 10}}},   // 13 at ring 2, 19 at ring 4
      {{10, 5, 12, 15}, {{0, 10}, {10, 4}, {20, 10}}},   // 10, 13, then 19
      {{10, 0, 12, 20}, {{0, 10}, {20, 10}}},            // 10 everywhere
      {{8, 6, 12, 10}, {{0, 10}, {10, 12}, {20, 10}}},   // the first candidate is closed
  };
  for (const Case& c : cases) {
    SetUpMap({c.blocked});
    std::vector<POINT> path{{0, 10}, {20, 10}};
    m_walker.PushCorner(path, 0, POINT{10, 10}, POINT{20, 0});
    EXPECT_EQ(Pairs(path), c.path) << c.blocked.top << ".." << c.blocked.bottom;
  }
}

TEST_F(CornerTest, CornersLieAcrossTheSegment) {
  struct Case {
    POINT delta;
    POINT corner;
  } cases[] = {
      {{20, 0}, {10, 8}}, {{-20, 0}, {10, 8}}, {{0, 20}, {12, 10}}, {{0, -20}, {12, 10}},
      {{5, 5}, {12, 8}},  {{-5, -5}, {12, 8}}, {{5, -5}, {12, 12}}, {{-5, 5}, {12, 12}},
  };
  SetUpMap({{10, 10, 10, 10}});
  for (const Case& c : cases) {
    std::vector<POINT> path{{0, 0}, {1, 1}};
    ASSERT_TRUE(m_walker.PushCorner(path, 0, POINT{10, 10}, c.delta));
    EXPECT_EQ(Pairs({path[1]}), Pairs({c.corner})) << c.delta.x << "," << c.delta.y;
  }
  EXPECT_EQ(m_walker.Openness(12, 8), 24);
  EXPECT_EQ(m_walker.Openness(0, 0), 9);  // outside counts as blocked
}

TEST_F(CornerTest, FixSegmentsFindsTheFirstBlockedPixelOfEachSegment) {
  struct Case {
    RECT blocked;
    Path before, after;
  } cases[] = {
      {{10, 10, 10, 10}, {{0, 10}, {20, 10}}, {{0, 10}, {10, 8}, {20, 10}}},
      {{10, 7, 10, 7}, {{10, 0}, {10, 20}}, {{10, 0}, {12, 7}, {10, 20}}},
      {{10, 10, 10, 10}, {{0, 0}, {20, 20}}, {{0, 0}, {12, 8}, {20, 20}}},
      // The new segment from the corner is checked too.
      {{10, 7, 12, 13}, {{0, 10}, {20, 10}}, {{0, 10}, {10, 6}, {14, 5}, {20, 10}}},
      // The far end itself is not checked.
      {{20, 10, 20, 10}, {{0, 10}, {20, 10}}, {{0, 10}, {20, 10}}},
  };
  for (const Case& c : cases) {
    SetUpMap({c.blocked});
    std::vector<POINT> path;
    for (const auto& [x, y] : c.before) path.push_back(POINT{x, y});
    m_walker.FixSegments(path);
    EXPECT_EQ(Pairs(path), c.after) << c.blocked.left << "," << c.blocked.top;
  }
}

TEST_F(CornerTest, APathologicalMapCannotGrowThePathWithoutEnd) {
  // Every even pixel blocked: every corner lies on a blocked pixel again
  // with a square open enough for the next.
  Use(test::MakeUniformMap(41, 41, 1, 128));
  for (int y = 0; y < 41; y += 2)
    for (int x = 0; x < 41; x += 2) test::BlockRect(*m_art, x, y, x, y);
  std::vector<POINT> path{{10, 20}, {30, 20}};
  m_walker.FixSegments(path);
  EXPECT_GT(path.size(), 2u);
  EXPECT_LE(path.size(), 40u);
}

}  // namespace
