/*
 * Exercises CAnimSprite playback. Each test attaches a strip of equal frames and picks a mode
 * (sequence, range, list, blink or random), a direction, ping-pong and a repeat count. It then
 * calls Play(0) and draws once per clock step, recording the frame after each draw. SetUp fixes
 * the step at 110 ms, just over one period at the 10 frames a second these tests play, so each
 * draw moves at most one frame. Run records the frame Play chose and stops after the draw that
 * sets m_bFinished, so a finished pass shows its last frame twice.
 */
#include <gtest/gtest.h>

#include "objects/AnimSprite.h"
#include "platform/Random.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

class AnimSpriteTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    // A little more than the 100 ms period of 10 frames a second.
    ClockSetFixedStep(110);
  }

  // Gives the sprite a picture frames * 10 pixels wide and 10 high and a table of that many 10 x
  // 10 frames, so frame numbers run from 1 to frames.
  void Attach(CAnimSprite& a, int frames) {
    a.SetImage(Image(1, 10 * frames, 10));
    a.SetFrameTable(Strip(frames, 10, 10));
  }

  // The frames shown: the one after Play(0), then one per drawn period, up to
  // and including the draw at which playback stops (or `max` draws).
  std::vector<int> Run(CAnimSprite& a, int max) {
    // Starts with the frame Play chose, so the vector holds one entry more than the number of
    // draws.
    std::vector<int> shown{a.m_nFrame};
    // The finished flag is checked before each draw, so the draw that sets it is still recorded; a
    // sprite that Play already finished records only its start frame.
    for (int i = 0; i < max && !a.m_bFinished; ++i) {
      ClockAdvanceFrame();
      a.Draw(&m_pd);
      shown.push_back(a.m_nFrame);
    }
    return shown;
  }
};

TEST_F(AnimSpriteTest, AllFramesOnceForwardAndBackward) {
  CAnimSprite a;
  Attach(a, 4);
  a.SetRepeatCount(1);
  a.Play(0);
  EXPECT_EQ(a.m_bFinished, 0);
  // Four frames once: three draws reach 4, and the fourth draw finds the pass complete, keeps 4
  // and stops.
  EXPECT_EQ(Run(a, 20), (std::vector<int>{1, 2, 3, 4, 4}));
  EXPECT_EQ(a.m_bFinished, 1);
  EXPECT_EQ(a.GetPlayState(), PLAY_STOPPED);

  // Direction 1 plays backward: Play starts from the last frame, and the pass ends on frame 1.
  a.SetDirection(1);
  a.Play(0);
  EXPECT_EQ(Run(a, 20), (std::vector<int>{4, 3, 2, 1, 1}));
}

TEST_F(AnimSpriteTest, PingPongOncePlaysThereAndBack) {
  CAnimSprite a;
  Attach(a, 4);
  a.SetPingPong(1);
  a.SetRepeatCount(1);
  a.Play(0);
  // With ping-pong, one repeat is the trip out and back; the draw that returns to frame 1 finishes
  // without repeating it.
  EXPECT_EQ(Run(a, 20), (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
  EXPECT_EQ(a.m_bFinished, 1);
}

TEST_F(AnimSpriteTest, RangeWrapsOrTurns) {
  CAnimSprite a;
  Attach(a, 8);
  a.SetMode(ANIM_RANGE);
  a.SetRange(3, 6);
  a.Play(0);
  // With no repeat count set, the range 3..6 wraps from 6 back to 3 and is not finished after six
  // draws.
  EXPECT_EQ(Run(a, 6), (std::vector<int>{3, 4, 5, 6, 3, 4, 5}));
  a.SetPingPong(1);
  // Play(0) restarts at the range's first frame; with ping-pong the ends turn instead of wrapping,
  // 6 to 5 and 3 to 4.
  a.Play(0);
  EXPECT_EQ(Run(a, 8), (std::vector<int>{3, 4, 5, 6, 5, 4, 3, 4, 5}));
}

TEST_F(AnimSpriteTest, RepeatCountCountsPasses) {
  CAnimSprite a;
  Attach(a, 3);
  a.SetRepeatCount(2);
  a.Play(0);
  // A repeat count of 2 plays 1..3 twice, jumping from 3 to 1 between passes, then holds 3 on the
  // finishing draw.
  EXPECT_EQ(Run(a, 20), (std::vector<int>{1, 2, 3, 1, 2, 3, 3}));
}

TEST_F(AnimSpriteTest, FrameListInOrderAndBackward) {
  CAnimSprite a;
  Attach(a, 9);
  a.SetMode(ANIM_LIST);
  a.SetFrameList({5, 2, 9});
  a.SetRepeatCount(1);
  a.Play(0);
  // A list plays its entries in listed order, not frame order, and backward starts from its last
  // entry.
  EXPECT_EQ(Run(a, 20), (std::vector<int>{5, 2, 9, 9}));
  a.SetDirection(1);
  a.Play(0);
  EXPECT_EQ(Run(a, 20), (std::vector<int>{9, 2, 5, 5}));
}

TEST_F(AnimSpriteTest, FrameListWithPingPongNeverEnds) {
  CAnimSprite a;
  Attach(a, 9);
  a.SetMode(ANIM_LIST);
  a.SetFrameList({5, 2, 9});
  a.SetPingPong(1);
  a.SetRepeatCount(1);
  a.Play(0);
  // Ping-pong on a list turns at both ends and has still not finished after seven draws, despite
  // the repeat count of 1.
  EXPECT_EQ(Run(a, 7), (std::vector<int>{5, 2, 9, 2, 5, 2, 9, 2}));
  EXPECT_EQ(a.m_bFinished, 0);
}

// None of these sequences has a second frame to move to, so Play finishes each of them at once,
// except the blink.
TEST_F(AnimSpriteTest, SequencesThatCannotMoveFinishAtOnce) {
  CAnimSprite one;
  Attach(one, 1);
  one.Play(0);
  EXPECT_EQ(one.m_nFrame, 1);
  EXPECT_EQ(one.m_bFinished, 1);

  CAnimSprite noTable;
  noTable.Play(0);
  EXPECT_EQ(noTable.m_bFinished, 1);

  // A range of one frame starts on that frame and stays there.
  CAnimSprite range;
  Attach(range, 5);
  range.SetMode(ANIM_RANGE);
  range.SetRange(4, 4);
  range.Play(0);
  EXPECT_EQ(range.m_nFrame, 4);
  EXPECT_EQ(range.m_bFinished, 1);

  CAnimSprite list;
  Attach(list, 5);
  list.SetFrame(3);
  list.SetMode(ANIM_LIST);
  list.Play(0);
  EXPECT_EQ(list.m_nFrame, 3);  // an empty list leaves the frame
  EXPECT_EQ(list.m_bFinished, 1);

  // A blink of one frame plays and stays on frame 1.
  CAnimSprite blink;
  Attach(blink, 1);
  blink.SetMode(ANIM_BLINK);
  blink.Play(0);
  // Blink is not finished by Play even with a single frame; the 30 draws that follow keep frame 1.
  EXPECT_EQ(blink.m_bFinished, 0);
  Run(blink, 30);
  EXPECT_EQ(blink.m_nFrame, 1);
}

// Blink shows frame 1 and decides only on every fifth draw whether to show frame 2; the fixed seed
// makes the 400 draws repeatable.
TEST_F(AnimSpriteTest, BlinkDecidesEveryHalfSecond) {
  SeedRandom(4711);
  CAnimSprite a;
  Attach(a, 2);
  a.SetMode(ANIM_BLINK);
  a.Play(0);
  const std::vector<int> shown = Run(a, 400);
  int twos = 0;
  // Index i counts draws since Play, so i % 5 == 0 marks the draws on which a decision falls.
  for (size_t i = 1; i < shown.size(); ++i) {
    // Changes fall only on decisions, every fifth period.
    if (shown[i] != shown[i - 1]) {
      EXPECT_EQ(i % 5, 0u) << i;
    }
    // Frame 2 always gives way at the next decision.
    if (shown[i] == 2 && i % 5 == 0 && i + 5 < shown.size()) {
      // The i + 5 bound keeps the look-ahead to the next decision inside the vector.
      EXPECT_EQ(shown[i + 5], 1) << i;
    }
    twos += shown[i] == 2;
  }
  // At least one decision chose frame 2, so the checks above did not pass vacuously.
  EXPECT_GT(twos, 0);
  EXPECT_EQ(a.m_bFinished, 0);
}

TEST_F(AnimSpriteTest, RandomFramesStayInTheTable) {
  SeedRandom(4711);
  CAnimSprite a;
  Attach(a, 6);
  a.SetMode(ANIM_RANDOM);
  a.Play(0);
  // Every recorded frame, including the one Play chose, lies within the table's 1..6.
  for (int f : Run(a, 200)) {
    EXPECT_GE(f, 1);
    EXPECT_LE(f, 6);
  }
}

TEST_F(AnimSpriteTest, WaitFrameIsReleasedWhenItsFrameShows) {
  CAnimSprite a;
  Attach(a, 14);
  a.SetWaitFrame(WAIT_FRAME, 12);
  a.Play(0);
  EXPECT_EQ(a.m_nWaitMode, WAIT_NONE);  // Play clears an earlier wait

  // The wait is set again after Play, because Play cleared the earlier one.
  a.SetWaitFrame(WAIT_FRAME, 12);
  // Every draw before frame 12 shows leaves the wait in place; the draw that shows 12 releases it.
  while (a.m_nFrame < 11) {
    ClockAdvanceFrame();
    a.Draw(&m_pd);
    EXPECT_EQ(a.m_nWaitMode, WAIT_FRAME);
  }
  ClockAdvanceFrame();
  a.Draw(&m_pd);
  EXPECT_EQ(a.m_nFrame, 12);
  EXPECT_EQ(a.m_nWaitMode, WAIT_NONE);
}

TEST_F(AnimSpriteTest, WaitForTheLastFrameAndEndOfPlaybackReleasesWaits) {
  CAnimSprite a;
  Attach(a, 4);
  a.SetRepeatCount(1);
  a.Play(0);
  // WAIT_LAST ignores its frame argument and is released by the draw that shows frame 4, the third
  // here.
  a.SetWaitFrame(WAIT_LAST, 0);
  Run(a, 3);
  EXPECT_EQ(a.m_nFrame, 4);
  EXPECT_EQ(a.m_nWaitMode, WAIT_NONE);

  a.Play(0);
  // Frame 99 lies outside the four-frame table, so only the end of playback releases this wait.
  a.SetWaitFrame(WAIT_FRAME, 99);
  Run(a, 20);
  EXPECT_EQ(a.m_bFinished, 1);
  EXPECT_EQ(a.m_nWaitMode, WAIT_NONE);
}

TEST_F(AnimSpriteTest, HiddenSpriteKeepsPlayingButDrawsNothing) {
  CAnimSprite a;
  Attach(a, 4);
  // Show(0, 0) hides the sprite; draws still advance frames and release waits, but record no draw
  // call.
  a.Show(0, 0);
  a.Play(0);
  a.SetWaitFrame(WAIT_FRAME, 3);
  Run(a, 2);
  EXPECT_EQ(a.m_nFrame, 3);
  EXPECT_EQ(a.m_nWaitMode, WAIT_NONE);
  EXPECT_TRUE(m_pd.Draws().empty());
}

// The expected periods are 1000 / fps rounded to the nearest millisecond: 6 gives 166.7, so 167;
// 18 gives 55.6, so 56.
TEST_F(AnimSpriteTest, FramePeriodsFromTheRate) {
  struct Case {
    int fps;
    int ms;
  };
  // Frame rate 0 plays as 1.
  const Case cases[] = {{10, 100}, {3, 333}, {6, 167}, {7, 143}, {18, 56}, {0, 1000}};
  for (const Case& c : cases) {
    // Each case resets the fixed step to 1 ms, so clock ticks count milliseconds.
    ClockSetFixedStep(1);
    CAnimSprite a;
    Attach(a, 3);
    a.SetFps(c.fps);
    a.Play(0);
    for (int t = 1; t < c.ms; ++t) {
      ClockAdvanceFrame();
      ASSERT_EQ(a.FrameTimerExpired(), 0) << c.fps << " at " << t;
    }
    // Checking after ms + 1 ticks accepts expiry at either ms or ms + 1.
    ClockAdvanceFrame();
    ClockAdvanceFrame();
    EXPECT_EQ(a.FrameTimerExpired(), 1) << c.fps;
  }
}

TEST_F(AnimSpriteTest, PauseAndResumeKeepTheFrame) {
  CAnimSprite a;
  Attach(a, 5);
  a.Play(0);
  // Two draws leave frame 3; a draw while paused keeps it, and Play(0) resumes from it rather than
  // restarting at frame 1.
  Run(a, 2);
  a.Play(PLAY_PAUSED);
  EXPECT_EQ(a.GetPlayState(), PLAY_PAUSED);
  ClockAdvanceFrame();
  a.Draw(&m_pd);
  EXPECT_EQ(a.m_nFrame, 3);
  a.Play(0);
  EXPECT_EQ(a.GetPlayState(), PLAY_PLAYING);
  EXPECT_EQ(a.m_nFrame, 3);
}

// FirstFrame and LastFrame follow the mode's bounds (the whole table, the range or the list's
// ends) and swap with direction.
TEST_F(AnimSpriteTest, FirstAndLastFramesByModeAndDirection) {
  CAnimSprite a;
  Attach(a, 7);
  EXPECT_EQ(a.FirstFrame(), 1);
  EXPECT_EQ(a.LastFrame(), 7);
  a.SetDirection(1);
  EXPECT_EQ(a.FirstFrame(), 7);
  EXPECT_EQ(a.LastFrame(), 1);
  a.SetMode(ANIM_RANGE);
  a.SetRange(2, 5);
  EXPECT_EQ(a.FirstFrame(), 5);
  EXPECT_EQ(a.LastFrame(), 2);
  a.SetMode(ANIM_LIST);
  a.SetFrameList({4, 6});
  EXPECT_EQ(a.FirstFrame(), 6);
  EXPECT_EQ(a.LastFrame(), 4);
  // Mode 9 is none of the modes used here, and its first frame is 0.
  a.SetMode(9);
  EXPECT_EQ(a.FirstFrame(), 0);
}

}  // namespace
