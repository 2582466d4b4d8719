/*
 * Tests CTimer under a fixed-step clock where Sleep advances time, so durations are measured to
 * the millisecond. IsExpired with a nonzero argument stops an expired timer; it then reports 0,
 * and elapsed and remaining both read 0. With argument 0 the timer keeps running after it expires.
 * Start and StartRandom succeed only on a stopped timer, and random durations come from the seeded
 * generator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "resources/Timer.h"

namespace {

// Time moves only when the test sleeps on its main thread.
class TimerTest : public ::testing::Test {
 protected:
  // TearDown sets the step back to 0 so the fixed step does not carry into other tests.
  void SetUp() override { ClockSetFixedStep(10); }
  void TearDown() override { ClockSetFixedStep(0); }

  // Milliseconds until a freshly started timer expires, by stepping 1 ms.
  static uint32_t MeasureDuration(CTimer& timer) {
    uint32_t waited = 0;
    // The cap ends the loop for a timer that never expires.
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

TEST_F(TimerTest, ZeroOrNegativeDurationExpiresAtOnce) {
  for (int32_t ms : {0, -1, -40, INT32_MIN}) {
    CTimer timer;
    ASSERT_EQ(timer.Start(ms), 1) << ms;
    EXPECT_EQ(timer.GetRemainingMs(), 0) << ms;
    EXPECT_EQ(timer.IsExpired(1), 1) << ms;
  }
}

TEST_F(TimerTest, StartWhileRunningChangesNothing) {
  CTimer timer;
  ASSERT_EQ(timer.Start(100), 1);
  Sleep(30);
  EXPECT_EQ(timer.Start(1000), 0);
  EXPECT_EQ(timer.StartRandom(5, 10), 0);
  // The refused starts keep the first duration: 100 - 30 = 70.
  EXPECT_EQ(timer.GetRemainingMs(), 70);
  Sleep(70);
  EXPECT_EQ(timer.IsExpired(1), 1);
  EXPECT_EQ(timer.Start(20), 1) << "a stopped timer starts again";
  EXPECT_EQ(MeasureDuration(timer), 20u);
}

// The duration is base + draw / 32767 * (spread - 1), rounded. From seed
// 4711 the draws are 15422, 16902, 31126 and 20196: 940.84 of 1999, 5157.72
// of 9999, 23747.03 of 24999 and 0.62 of 1.
TEST_F(TimerTest, RandomDurationIsBasePlusAScaledDraw) {
  struct Case {
    uint32_t base, spread, duration;
  };
  // The sums 500 + 940.84, 3000 + 5157.72, 15000 + 23747.03 and 7 + 0.62 round to 1441, 8158,
  // 38747 and 8.
  const Case cases[] = {{500, 2000, 1441}, {3000, 10000, 8158}, {15000, 25000, 38747}, {7, 2, 8}};
  // Seeding fixes the draws, and each case takes the next one in turn.
  SeedRandom(4711);
  for (const Case& c : cases) {
    CTimer timer;
    timer.StartRandom(c.base, c.spread);
    EXPECT_EQ(MeasureDuration(timer), c.duration) << c.base << "+" << c.spread;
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
    // A spread of 1 or 0 yields exactly the base, whatever the draw.
    EXPECT_EQ(MeasureDuration(timer), 250u) << "spread " << spread;
  }
}

}  // namespace
