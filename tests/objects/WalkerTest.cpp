#include <gtest/gtest.h>

#include <cmath>

#include "objects/Walker.h"
#include "platform/Clock.h"
#include "tests/objects/WalkMapArt.h"
#include "tests/resources/MemoryFixture.h"

namespace {

// A walker whose path a test can lay down directly.
class PathWalker : public CWalker {
 public:
  using CWalker::m_path;
};

class WalkerTest : public test::MemoryFixture {
 protected:
  void SetUp() override {
    test::MemoryFixture::SetUp();
    // Time moves only when the test sleeps.
    ClockSetFixedStep(1);
  }
  void TearDown() override {
    ClockSetFixedStep(0);
    m_walker.SetWalkMap(nullptr);
    m_art.reset();
    test::MemoryFixture::TearDown();
  }
  // A uniform map of scale value 128: 6 pixels a step at base step 5
  // (5.9999995 in single precision).
  void UseUniformMap(uint8_t scale = 128) {
    m_art = test::MakeUniformMap(64, 64, 1, scale);
    m_walker.SetWalkMap(&m_art->map);
  }
  bool StartWalk(POINT start, POINT goal) {
    m_walker.SetStart(start.x, start.y);
    m_walker.SetGoal(goal.x, goal.y);
    m_walker.FindPath();
    return m_walker.StartWalk(m_position, m_facing);
  }
  // One frame after `ms` milliseconds.
  bool StepAfter(uint32_t ms) {
    Sleep(ms);
    return m_walker.Step(m_position, m_facing);
  }

  std::unique_ptr<test::ArtMap> m_art;
  PathWalker m_walker;
  POINT m_position{-1, -1};
  int32_t m_facing = -1;
};

TEST(WalkerDirectionTest, FacingsFollowTheSegmentsSlope) {
  struct Case {
    int x, y, facing;
  } cases[] = {
      {11, 13, 0}, {12, 11, 270}, {8, 9, 90},    {9, 8, 180},   {9, 9, 135},
      {10, 10, 0}, {10, 5, 180},  {10, 15, 0},   {5, 10, 90},   {15, 10, 270},
      {9, 11, 45}, {11, 9, 225},  {11, 11, 315}, {13, 11, 270}, {11, 12, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CWalker::Direction(10, 10, c.x, c.y), c.facing) << c.x << "," << c.y;
}

TEST_F(WalkerTest, StepLengthFollowsTheScaleValue) {
  EXPECT_EQ(m_walker.ScaleAt(5, 5), 96);
  EXPECT_FLOAT_EQ(m_walker.StepLength(5, 5), 4.5875f);
  UseUniformMap();
  test::SetPixel(*m_art, 3, 4, 0, 1, 0);
  EXPECT_EQ(m_walker.ScaleAt(5, 5), 128);
  EXPECT_EQ(m_walker.ScaleAt(3, 4), 0);
  EXPECT_EQ(m_walker.ScaleAt(-1, 4), 0);
  EXPECT_EQ(m_walker.StepLength(5, 5), 5.9999995f);
  m_walker.SetBaseStep(6);
  EXPECT_FLOAT_EQ(m_walker.StepLength(3, 4), 0.42f);
}

TEST_F(WalkerTest,
       AFullFrameMovesOneStepHorizontallyThreeQuartersVerticallySevenEighthsDiagonally) {
  struct Case {
    POINT start, goal;
    int facing;
    std::vector<std::pair<int, int>> positions;
  } cases[] = {
      // A step is 5.9999995 pixels in single precision; the far point is
      // reached once the rounded position gets there (29.9999975 is 30).
      {{0, 10}, {30, 10}, 270, {{6, 10}, {12, 10}, {18, 10}, {24, 10}, {30, 10}}},
      {{30, 10}, {0, 10}, 90, {{24, 10}, {18, 10}, {12, 10}, {6, 10}, {0, 10}}},
      // 4.4999996 pixels a step.
      {{10, 0}, {10, 30}, 0, {{10, 4}, {10, 9}, {10, 13}, {10, 18}, {10, 22}, {10, 27}, {10, 30}}},
      // Nine pixels in two frames: 8.999999 rounds to the far point.
      {{10, 0}, {10, 9}, 0, {{10, 4}, {10, 9}}},
      {{10, 9}, {10, 0}, 180, {{10, 5}, {10, 0}}},
      // 3.7123137 pixels along each axis.
      {{0, 0}, {20, 20}, 315, {{4, 4}, {7, 7}, {11, 11}, {15, 15}, {19, 19}, {20, 20}}},
  };
  UseUniformMap();
  for (const Case& c : cases) {
    // Laid down directly: the path finder only gives even points.
    m_walker.m_path = {c.goal, c.start};
    ASSERT_TRUE(m_walker.StartWalk(m_position, m_facing));
    EXPECT_EQ(m_facing, c.facing);
    EXPECT_EQ(m_position.x, c.start.x);
    for (size_t i = 0; i < c.positions.size(); ++i) {
      // 67 ms is more than a frame at 15 frames a second: a whole step.
      const bool more = StepAfter(67);
      EXPECT_EQ(more, i + 1 < c.positions.size()) << i;
      EXPECT_EQ(m_position.x, c.positions[i].first) << i;
      EXPECT_EQ(m_position.y, c.positions[i].second) << i;
      EXPECT_EQ(m_facing, c.facing);
    }
  }
}

TEST_F(WalkerTest, StepsFollowTheTimeUpToOneStepAFrame) {
  UseUniformMap();
  ASSERT_TRUE(StartWalk(POINT{0, 10}, POINT{60, 10}));
  EXPECT_TRUE(StepAfter(0));  // no time, no move, not arrived
  EXPECT_EQ(m_position.x, 0);
  EXPECT_TRUE(StepAfter(20));  // 1.8 pixels
  EXPECT_EQ(m_position.x, 2);
  EXPECT_TRUE(StepAfter(20));  // 3.6
  EXPECT_EQ(m_position.x, 4);
  EXPECT_TRUE(StepAfter(500));  // never more than one step: 9.6
  EXPECT_EQ(m_position.x, 10);

  m_walker.SetStepRate(0);      // behaves as one frame a second
  EXPECT_TRUE(StepAfter(500));  // half of 6
  EXPECT_EQ(m_position.x, 13);
  m_walker.SetStepRate(30);
  EXPECT_TRUE(StepAfter(20));  // 6 * 20 / 33.3 = 3.6
  EXPECT_EQ(m_position.x, 16);
}

TEST_F(WalkerTest, AFrameWithoutTimeArrivesNowhereInAnyDirection) {
  // A move of 0 lies on the far point's side of neither axis: judging by the
  // sign of the move alone would put the hero at the end of rightward and
  // downward segments at once.
  struct Case {
    POINT start, goal;
  } cases[] = {
      {{0, 10}, {30, 10}}, {{30, 10}, {0, 10}}, {{10, 0}, {10, 30}}, {{10, 30}, {10, 0}},
      {{0, 0}, {20, 20}},  {{20, 0}, {0, 20}},  {{0, 20}, {20, 0}},  {{20, 20}, {0, 0}},
  };
  UseUniformMap();
  for (const Case& c : cases) {
    ASSERT_TRUE(StartWalk(c.start, c.goal));
    EXPECT_TRUE(StepAfter(0)) << c.goal.x << "," << c.goal.y;
    EXPECT_EQ(m_position.x, c.start.x) << c.goal.x << "," << c.goal.y;
    EXPECT_EQ(m_position.y, c.start.y) << c.goal.x << "," << c.goal.y;
    EXPECT_EQ(m_walker.GetSegmentIndex(), 1);
    // The next frame with time walks on as usual.
    EXPECT_TRUE(StepAfter(67));
    EXPECT_TRUE(m_position.x != c.start.x || m_position.y != c.start.y)
        << c.goal.x << "," << c.goal.y;
  }
}

TEST_F(WalkerTest, StepLengthChangesLinearlyAlongTheSegment) {
  m_art = test::MakeUniformMap(64, 20, 1, 16);
  test::SetPixel(*m_art, 40, 10, 0, 1, 144);
  m_walker.SetWalkMap(&m_art->map);
  ASSERT_TRUE(StartWalk(POINT{0, 10}, POINT{40, 10}));
  // From 1.05625 pixels at scale 16 to 6.70625 at scale 144, over 40 pixels.
  EXPECT_FLOAT_EQ(m_walker.GetCurrentStepLength(), 1.05625f);
  StepAfter(100);
  EXPECT_NEAR(m_walker.GetCurrentStepLength(), 1.05625f + 5.65f * 1.05625f / 40, 1e-5);
  StepAfter(100);
  EXPECT_NEAR(m_walker.GetCurrentStepLength(), 1.3757145f, 1e-5);
  while (StepAfter(100)) {
  }
  EXPECT_EQ(m_position.x, 40);
  EXPECT_FLOAT_EQ(m_walker.GetCurrentStepLength(), 6.70625f);
}

TEST_F(WalkerTest, WalksEverySegmentToTheGoal) {
  UseUniformMap();
  m_walker.m_path = {{0, 0}, {12, 0}, {12, 12}};
  ASSERT_TRUE(m_walker.StartWalk(m_position, m_facing));
  EXPECT_EQ(m_facing, 180);
  EXPECT_EQ(m_walker.GetSegmentIndex(), 2);
  int frames = 0;
  while (StepAfter(100)) ++frames;
  // 12 pixels up at 4.4999996 a step take three frames, 12 to the left at
  // 5.9999995 two, the last one ending the walk.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(m_facing, 90);
  EXPECT_EQ(m_position.x, 0);
  EXPECT_EQ(m_position.y, 0);
  EXPECT_EQ(m_walker.GetSegmentIndex(), 0);
  EXPECT_FALSE(StepAfter(100));  // nothing left to walk
  EXPECT_EQ(m_position.x, 0);
}

TEST_F(WalkerTest, AZeroLengthSegmentCountsAsReached) {
  UseUniformMap();
  m_walker.m_path = {{10, 10}, {10, 10}, {0, 10}};
  ASSERT_TRUE(m_walker.StartWalk(m_position, m_facing));
  EXPECT_TRUE(StepAfter(100));
  EXPECT_TRUE(StepAfter(100));  // 12 >= 10: on (10,10)
  EXPECT_EQ(m_position.x, 10);
  EXPECT_FALSE(StepAfter(0));
  EXPECT_EQ(m_position.x, 10);
  EXPECT_EQ(m_position.y, 10);
  EXPECT_TRUE(std::isfinite(m_walker.GetCurrentStepLength()));
  EXPECT_EQ(m_walker.GetCurrentStepLength(), 5.9999995f);
}

TEST_F(WalkerTest, StartWalkWithoutSegments) {
  // An empty path leaves the outputs alone.
  EXPECT_FALSE(m_walker.StartWalk(m_position, m_facing));
  EXPECT_EQ(m_position.x, -1);
  EXPECT_EQ(m_facing, -1);
  // A goal in the start's cell gives a single point: facing 0, no walk.
  UseUniformMap();
  m_facing = 90;
  EXPECT_FALSE(StartWalk(POINT{21, 21}, POINT{20, 20}));
  EXPECT_EQ(m_position.x, 20);
  EXPECT_EQ(m_position.y, 20);
  EXPECT_EQ(m_facing, 0);
  EXPECT_FALSE(StepAfter(100));
}

TEST_F(WalkerTest, WithoutAWalkMapTheWalkGoesStraightAtScale96) {
  ASSERT_TRUE(StartWalk(POINT{0, 0}, POINT{9, 0}));
  EXPECT_TRUE(StepAfter(100));
  EXPECT_EQ(m_position.x, 5);  // 4.5875
  EXPECT_FALSE(StepAfter(100));
  EXPECT_EQ(m_position.x, 9);
}

}  // namespace
