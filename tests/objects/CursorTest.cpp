/*
 * Tests CCursor: shapes with their anchors, the busy shape's endless loop, drawing at the pen, and
 * an attached item that pulses over a target. Start gives the cursor a thread; while Animate(1) is
 * in force, that thread draws and presents the busy shape by real time and the main thread's Draw
 * stays out. WaitForPresents polls the recording display's present count, since the thread does
 * not follow the fixed clock. Shutdown ends the thread, and after that Animate(1) starts nothing.
 */
#include <gtest/gtest.h>

#include "objects/Cursor.h"
#include "objects/ItemSprite.h"
#include "tests/TestSupport.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

class CursorTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    // Eighteen 20 x 20 shapes lie in one row, so shape n's source starts at x = 20 * (n - 1), 40
    // for shape 3.
    m_cursor.SetImage(Image(0x10F002, 18 * 20, 20));
    m_cursor.SetFrameTable(Strip(18, 20, 20));
  }
  // The busy thread steps by real time: waits for its `n`th present.
  bool WaitForPresents(int n) {
    return test::WaitUntil([&] { return m_pd.Count(DrawCall::kPresent) >= n; });
  }

  CCursor m_cursor;
};

TEST_F(CursorTest, ShapesAndAnchors) {
  // Before any SetShape the cursor is in screen space with anchor (5, 7).
  EXPECT_EQ(m_cursor.GetSubtype(), SUB_CURSOR);
  EXPECT_EQ(m_cursor.m_bWorldSpace, 0);
  EXPECT_EQ(m_cursor.m_ptAnchor, Point(5, 7));
  m_cursor.Start(&m_pd);
  // Shape 11, the busy shape, uses anchor (10, 12) and starts playing; shape 4 returns to (5, 7)
  // and stops.
  m_cursor.SetShape(11);
  EXPECT_EQ(m_cursor.m_ptAnchor, Point(10, 12));
  EXPECT_EQ(m_cursor.m_nFrame, 11);
  EXPECT_EQ(m_cursor.GetPlayState(), PLAY_PLAYING);
  m_cursor.SetShape(4);
  EXPECT_EQ(m_cursor.m_ptAnchor, Point(5, 7));
  EXPECT_EQ(m_cursor.m_nFrame, 4);
  EXPECT_EQ(m_cursor.GetPlayState(), PLAY_STOPPED);

  // With AllowAllShapes(0), shape 5 is refused and the shape stays 4, while shape 2 is still
  // accepted.
  m_cursor.AllowAllShapes(0);
  m_cursor.SetShape(5);
  EXPECT_EQ(m_cursor.GetShape(), 4);
  m_cursor.SetShape(2);
  EXPECT_EQ(m_cursor.GetShape(), 2);
  EXPECT_EQ(m_cursor.m_nFrame, 2);
}

TEST_F(CursorTest, BusyShapePlaysElevenToEighteenEndlessly) {
  ClockSetFixedStep(110);
  m_cursor.Start(&m_pd);
  m_cursor.SetShape(11);
  std::vector<int> frames;
  for (int i = 0; i < 10; ++i) {
    ClockAdvanceFrame();
    m_cursor.Draw(&m_pd);
    frames.push_back(m_cursor.m_nFrame);
  }
  // One frame per 110 ms draw, 12 up to 18, then back to 11.
  EXPECT_EQ(frames, (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 11, 12, 13}));
}

TEST_F(CursorTest, DrawsItsShapeAtThePen) {
  m_cursor.SetShape(3);
  m_cursor.SetPosition(100, 50);
  m_cursor.Draw(&m_pd);
  const auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(R(draws[0].src), R(40, 0, 60, 20));
  // The shape is drawn about its anchor: (100 - 5, 50 - 7) = (95, 43), in screen space.
  EXPECT_EQ(R(draws[0].dst), R(95, 43, 115, 63));
  EXPECT_EQ(draws[0].world, 0);
}

TEST_F(CursorTest, HiddenCursorDrawsNothing) {
  m_cursor.Show(0, 0);
  m_cursor.Draw(&m_pd);
  EXPECT_TRUE(m_pd.Calls().empty());
}

TEST_F(CursorTest, AttachedItemIsCentredAndPulsesOverATarget) {
  CItemSprite item;
  item.SetImage(Image(0x40007, 21, 10));
  m_cursor.SetPulseMode(2);
  m_cursor.m_nPulseBase = 0xF800;
  // SetAttachedItem copies the cursor's pulse mode and base colour to the item, and the item's
  // pulse colour starts at that base.
  m_cursor.SetAttachedItem(&item);
  EXPECT_EQ(item.GetPulseMode(), 2);
  EXPECT_EQ(item.m_nPulseBase, 0xF800u);
  EXPECT_EQ(item.m_nPulseColour, 0xF800u);
  m_cursor.SetPosition(100, 50);

  m_cursor.SetShape(1);
  m_cursor.Draw(&m_pd);
  auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].id, 0x40007u);
  // The item's 21 x 10 picture replaces the shape and is centred on the pen: 21 / 2 = 10 to the
  // left and 10 / 2 = 5 up.
  EXPECT_EQ(R(draws[0].dst), R(100 - 10, 50 - 5, 100 - 10 + 21, 50 - 5 + 10));
  EXPECT_EQ(item.m_bWorldSpace, 0);

  m_pd.Forget();
  // Over shape 2 the item is outlined by four silhouette copies drawn before the icon, while its
  // own m_bOutline stays 0.
  m_cursor.SetShape(2);
  m_cursor.Draw(&m_pd);
  draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 5u);  // four outline copies and the icon
  EXPECT_EQ(draws[0].flags & SBF_SILHOUETTE, SBF_SILHOUETTE);
  EXPECT_EQ(item.m_bOutline, 0);

  m_pd.Forget();
  // Detaching the item brings back the cursor's own picture.
  m_cursor.SetAttachedItem(nullptr);
  m_cursor.Draw(&m_pd);
  draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].id, 0x10F002u);
}

TEST_F(CursorTest, BusyThreadAnimatesUntilAnimateZeroReturns) {
  ASSERT_EQ(m_cursor.Start(&m_pd), 1);
  m_cursor.SetPosition(160, 120);
  m_cursor.SetShape(11);
  m_cursor.Show(1, 0);
  // Animate(1) hands drawing to the thread, which presents on its own.
  m_cursor.Animate(1);
  EXPECT_EQ(m_cursor.IsAnimating(), 1);
  // The main thread does not draw the cursor while its thread does.
  m_cursor.Draw(&m_pd);
  ASSERT_TRUE(WaitForPresents(3));
  m_cursor.Animate(0);
  EXPECT_EQ(m_cursor.IsAnimating(), 0);
  // Each step drew the busy shape about its anchor (10, 12) and then
  // presented; nothing was cleared, and the last step was whole.
  const auto calls = m_pd.Calls();
  // Calls come in rect and present pairs, so their count is even.
  ASSERT_EQ(calls.size() % 2, 0u);
  for (size_t i = 0; i < calls.size(); i += 2) {
    EXPECT_EQ(calls[i].kind, DrawCall::kRect) << i;
    EXPECT_EQ(calls[i].id, 0x10F002u) << i;
    EXPECT_EQ(R(calls[i].dst), R(150, 108, 170, 128)) << i;
    EXPECT_EQ(calls[i + 1].kind, DrawCall::kPresent) << i;
  }
  // Nothing more once Animate(0) has returned, up to the thread's end.
  EXPECT_EQ(m_cursor.Shutdown(), 1);
  EXPECT_EQ(m_pd.Calls().size(), calls.size());
}

TEST_F(CursorTest, BlackScreenBeforeEachBusyFrameWhenAsked) {
  m_cursor.Start(&m_pd);
  m_cursor.SetShape(11);
  // SetFlushFirst(1) adds a clear before each rect and present, so calls come in threes.
  m_cursor.SetFlushFirst(1);
  m_cursor.Animate(1);
  ASSERT_TRUE(WaitForPresents(2));
  m_cursor.Animate(0);
  const auto calls = m_pd.Calls();
  ASSERT_EQ(calls.size() % 3, 0u);
  for (size_t i = 0; i < calls.size(); i += 3) {
    EXPECT_EQ(calls[i].kind, DrawCall::kClear) << i;
    EXPECT_EQ(calls[i + 1].kind, DrawCall::kRect) << i;
    EXPECT_EQ(calls[i + 2].kind, DrawCall::kPresent) << i;
  }
}

TEST_F(CursorTest, AnimateTwiceStartsOnceAndStopWithoutStartDoesNothing) {
  m_cursor.Start(&m_pd);
  // Animate(0) with nothing running does nothing, and two Animate(1) calls are undone by one
  // Animate(0).
  m_cursor.Animate(0);
  EXPECT_EQ(m_cursor.IsAnimating(), 0);
  m_cursor.Animate(1);
  m_cursor.Animate(1);
  m_cursor.Animate(0);
  EXPECT_EQ(m_cursor.IsAnimating(), 0);
  m_cursor.Animate(1);
  m_cursor.Animate(0);
  EXPECT_EQ(m_cursor.Shutdown(), 1);
  // Without a thread there is nothing to animate.
  m_cursor.Animate(1);
  EXPECT_EQ(m_cursor.IsAnimating(), 0);
}

TEST_F(CursorTest, ShutdownWhileAnimatingEndsTheThread) {
  m_cursor.Start(&m_pd);
  m_cursor.SetShape(11);
  m_cursor.Animate(1);
  ASSERT_TRUE(WaitForPresents(1));
  // Shutdown during animation clears the animating flag and stops the thread.
  EXPECT_EQ(m_cursor.Shutdown(), 1);
  EXPECT_EQ(m_cursor.IsAnimating(), 0);
  EXPECT_FALSE(m_cursor.m_hThread.IsRunning());
  // The step under way when the thread was told to end was finished.
  EXPECT_EQ(m_pd.Calls().back().kind, DrawCall::kPresent);
}

}  // namespace
