#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "resources/Timer.h"

namespace {

// Time moves only when the test sleeps on its main thread.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { ClockSetFixedStep(10); }
  void TearDown() override { ClockSetFixedStep(0); }

  // Milliseconds until a freshly started timer expires, by stepping 1 ms.
  static uint32_t MeasureDuration(CTimer& timer) {
    uint32_t waited = 0;
    while (!timer.IsExpired(0) && waited < 100000) {
      Sleep(1);
      ++waited;
    }
    return waited;
  }
};

TEST_F(TimerTest, IsAGameObjectOfItsOwnSubtype) {
  CTimer timer;
  EXPECT_EQ(timer.GetType(), uint32_t(RES_OBJECT));
  EXPECT_EQ(timer.GetSubtype(), uint32_t(SUB_TIMER));
}

TEST_F(TimerTest, ExpiresExactlyWhenTheDurationHasPassed) {
  CTimer timer;
  EXPECT_EQ(timer.IsExpired(1), 0) << "a stopped timer never expires";
  ASSERT_EQ(timer.Start(46), 1);
  Sleep(45);
  EXPECT_EQ(timer.IsExpired(1), 0);
  EXPECT_EQ(timer.GetElapsedMs(), 45);
  EXPECT_EQ(timer.HasElapsed(45), 1);
  EXPECT_EQ(timer.HasElapsed(46), 0);
  Sleep(1);
  EXPECT_EQ(timer.IsExpired(0), 1);
  EXPECT_EQ(timer.IsExpired(0), 1) << "without stop it keeps answering 1";
  Sleep(10);
  EXPECT_LT(timer.GetRemainingMs(), 0) << "expired but still running";
  EXPECT_EQ(timer.GetElapsedMs(), 56) << "and still counting";
  EXPECT_EQ(timer.IsExpired(1), 1);
  EXPECT_EQ(timer.IsExpired(1), 0) << "stopped by the test";
  EXPECT_EQ(timer.GetRemainingMs(), 0);
  EXPECT_EQ(timer.GetElapsedMs(), 0);
  EXPECT_EQ(timer.HasElapsed(0), 0);
}

TEST_F(TimerTest, ZeroDurationExpiresAtOnce) {
  CTimer timer;
  timer.Start(0);
  EXPECT_EQ(timer.IsExpired(1), 1);
}

TEST_F(TimerTest, StartWhileRunningChangesNothing) {
  CTimer timer;
  ASSERT_EQ(timer.Start(100), 1);
  Sleep(30);
  EXPECT_EQ(timer.Start(1000), 0);
  EXPECT_EQ(timer.StartRandom(5, 10), 0);
  EXPECT_EQ(timer.GetRemainingMs(), 70);
  Sleep(70);
  EXPECT_EQ(timer.IsExpired(1), 1);
  EXPECT_EQ(timer.Start(20), 1) << "a stopped timer starts again";
  EXPECT_EQ(MeasureDuration(timer), 20u);
}

TEST_F(TimerTest, RandomDurationIsBasePlusAScaledDraw) {
  struct Case {
    uint32_t base, spread;
  };
  const Case cases[] = {{500, 2000}, {3000, 10000}, {15000, 25000}, {7, 2}};
  SeedRandom(4711);
  std::vector<int> draws;
  for (size_t i = 0; i < std::size(cases); ++i) draws.push_back(Random());
  SeedRandom(4711);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const uint32_t expected =
        c.base + uint32_t(std::lround(double(float(draws[i]) / 32767.0f * float(c.spread - 1))));
    CTimer timer;
    timer.StartRandom(c.base, c.spread);
    const uint32_t duration = MeasureDuration(timer);
    EXPECT_EQ(duration, expected) << c.base << "+" << c.spread;
    EXPECT_GE(duration, c.base);
    EXPECT_LT(duration, c.base + c.spread);
  }
}

TEST_F(TimerTest, RandomDurationsVaryButASpreadOfOneOrZeroGivesTheBase) {
  std::set<uint32_t> seen;
  for (int i = 0; i < 5; ++i) {
    CTimer timer;
    timer.StartRandom(10, 50);
    seen.insert(MeasureDuration(timer));
  }
  EXPECT_GT(seen.size(), 1u) << "the generator is not reseeded between draws";
  for (uint32_t spread : {1u, 0u}) {
    CTimer timer;
    timer.StartRandom(250, spread);
    EXPECT_EQ(MeasureDuration(timer), 250u) << "spread " << spread;
  }
}

}  // namespace
