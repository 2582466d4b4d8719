/*
 * Tests the interface controls, all driven through OnPointer with a pointer code and a screen
 * position. CButton moves between normal, hover, pressed and disabled and keeps one pending event
 * for TakeEvent. CActionPopup and CMessageBox each hold one result for TakeResult, where argument
 * 1 clears it and 0 leaves it. The box is drawn and then updated once per step; the update
 * advances its opening or closing frames and turns button events into results and cursor shapes.
 * The second namespace builds a box, an inventory bar and a group with no sub-objects attached and
 * checks they still work.
 */
#include <gtest/gtest.h>

#include "objects/ActionPopup.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Inventory.h"
#include "objects/MessageBox.h"
#include "objects/PointerCode.h"
#include "objects/SpriteGroup.h"
#include "objects/TextLabel.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

class ControlsTest : public ObjectTest {
 protected:
  // A 4-frame button of 20 x 10 at (100, 100).
  void MakeButton(CButton& b) {
    // The frames sit side by side, 20 x 10 each, so the button covers 100..119 across and 100..109
    // down.
    b.SetImage(Image(10, 80, 10));
    b.SetFrameTable(Strip(4, 20, 10));
    b.SetPosition(100, 100);
  }
};

// kIn falls inside the button's rectangle and kOut outside it.
constexpr int kIn = 105;
constexpr int kOut = 50;

// A click needs a down and then an up with no move between; the down presses and the up returns to
// hover and queues the click.
TEST_F(ControlsTest, ButtonClickNeedsDownAndUpWithoutAMove) {
  CButton b;
  MakeButton(b);
  b.OnPointer(PC_DOWN_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_PRESSED);
  b.OnPointer(PC_UP_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_HOVER);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_CLICK);
  // TakeEvent empties the pending event, so a second read gives none.
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_NONE);

  b.OnPointer(PC_DOWN_OBJECT, kIn, kIn);
  // A move after the down queues an enter instead, and the up that follows yields no click.
  b.OnPointer(PC_MOVE_OBJECT, kIn, kIn);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_ENTER);
  b.OnPointer(PC_UP_OBJECT, kIn, kIn);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_NONE);
}

TEST_F(ControlsTest, ButtonHoverAndLeave) {
  CButton b;
  MakeButton(b);
  b.OnPointer(PC_MOVE_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_HOVER);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_ENTER);
  // A move off the button, reported as a walk move, returns it to normal and queues a leave.
  b.OnPointer(PC_MOVE_WALK, kOut, kOut);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_LEAVE);
  // A hold over the button changes nothing.
  b.OnPointer(PC_HOLD_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
}

TEST_F(ControlsTest, ButtonFramesFollowTheState) {
  CButton b;
  MakeButton(b);
  // The arguments run normal, hover, pressed, disabled, which is why the pressed state draws frame
  // 3 and hover draws frame 2.
  b.SetFrames(1, 2, 3, 4);
  const int expected[4] = {1, 3, 2, 4};  // normal, pressed, hover, disabled
  for (int state = 0; state < 4; ++state) {
    b.SetState(state);
    b.Draw(&m_pd);
    EXPECT_EQ(b.m_nFrame, expected[state]) << state;
  }
  // A button that is not enabled keeps its frame and ignores the pen.
  b.SetState(BUTTON_NORMAL);
  b.SetEnabled(0);
  b.Draw(&m_pd);
  // Frame 4, the disabled frame, is drawn even though the state is normal.
  EXPECT_EQ(b.m_nFrame, 4);
  b.OnPointer(PC_DOWN_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
  // A disabled one ignores it too.
  b.SetEnabled(1);
  b.SetState(BUTTON_DISABLED);
  b.OnPointer(PC_DOWN_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_DISABLED);
}

TEST_F(ControlsTest, CheckBoxFlipsOnUpAndDoubleTapOnly) {
  CButton b;
  MakeButton(b);
  // With toggle set, the down and the moves leave the button normal with no event pending; the up
  // checks it (pressed) with a click, and a double tap unchecks it with another click.
  b.SetToggle(1);
  b.OnPointer(PC_DOWN_OBJECT, kIn, kIn);
  b.OnPointer(PC_MOVE_OBJECT, kIn, kIn);
  b.OnPointer(PC_MOVE_WALK, kOut, kOut);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_NONE);
  b.OnPointer(PC_UP_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_PRESSED);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_CLICK);
  b.OnPointer(PC_DOUBLE_OBJECT, kIn, kIn);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
  EXPECT_EQ(b.TakeEvent(), BUTTON_EVENT_CLICK);
}

TEST_F(ControlsTest, ButtonHitsArePixelExact) {
  CButton b;
  // The picture is opaque only where x < 10, and with no frame table its whole 20 x 10 area is
  // tested, so 115 (column 15) misses and 105 (column 5) hits.
  b.SetImage(Image(10, 20, 10, [](int x, int) { return x < 10; }));
  b.SetPosition(100, 100);
  b.OnPointer(PC_DOWN_OBJECT, 115, 105);
  EXPECT_EQ(b.GetState(), BUTTON_NORMAL);
  b.OnPointer(PC_DOWN_OBJECT, 105, 105);
  EXPECT_EQ(b.GetState(), BUTTON_PRESSED);
}

class PopupTest : public ControlsTest {
 protected:
  // Base picture 60 x 50; options 20 x 10 each, placed by the popup.
  void SetUp() override {
    ControlsTest::SetUp();
    // Frame 1 is the 60 x 50 base at the picture's left, and frames 2..7 are six 20 x 10 options
    // stacked in the column from x = 60.
    std::vector<FrameDef> frames{{RECT{0, 0, 60, 50}, POINT{0, 0}}};
    for (int i = 0; i < 6; ++i) frames.push_back({RECT{60, i * 10, 80, i * 10 + 10}, POINT{0, 0}});
    m_popup.SetImage(Image(20, 80, 60));
    m_popup.SetFrameTable(Frames(frames));
    m_popup.SetPosition(100, 100);
    m_popup.Show(1, 0);
  }
  CActionPopup m_popup;
};

TEST_F(PopupTest, VerbsUnderThePen) {
  // Option 2 lies at (116, 127)-(136, 137).
  m_popup.OnPointer(PC_UP_OBJECT, 120, 130);
  // An up over option 2 reports 2, and TakeResult(1) then clears it.
  EXPECT_EQ(m_popup.TakeResult(1), 2);
  EXPECT_EQ(m_popup.TakeResult(1), 0);
  m_popup.OnPointer(PC_DOWN_OBJECT, 120, 130);
  // A down or a move over an option reports three above its number: 5 for option 2 and 4 for
  // option 1.
  EXPECT_EQ(m_popup.TakeResult(0), 5);
  m_popup.OnPointer(PC_MOVE_OBJECT, 130, 105);  // option 1 at (127, 100)
  EXPECT_EQ(m_popup.TakeResult(0), 4);
  // An up beside every option overwrites the held result with 0.
  m_popup.OnPointer(PC_UP_OBJECT, 150, 130);  // beside every option
  EXPECT_EQ(m_popup.TakeResult(0), 0);
  m_popup.OnPointer(PC_UP_OBJECT, 140, 125);  // option 3 at (126, 123)
  EXPECT_EQ(m_popup.TakeResult(0), 3);
  // Hit testing never moves the popup.
  EXPECT_EQ(m_popup.m_ptPos, Point(100, 100));

  m_popup.Show(0, 0);
  m_popup.OnPointer(PC_UP_OBJECT, 120, 130);
  EXPECT_EQ(m_popup.TakeResult(0), 3);  // a hidden popup leaves the result
}

TEST_F(PopupTest, DrawsBaseThenOptionsWithTheHoveredOneHighlighted) {
  // The base is drawn first, then the plain options, and the hovered option last, each at its
  // offset from (100, 100).
  m_popup.OnPointer(PC_MOVE_OBJECT, 120, 130);
  m_popup.Draw(&m_pd);
  const auto draws = m_pd.Draws();
  // Four draws: the base and three options, although the table holds six option frames.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(R(draws[0].src), R(0, 0, 60, 50));
  EXPECT_EQ(R(draws[1].dst), R(126, 123, 146, 133));  // option 3 plain (frame 6)
  EXPECT_EQ(R(draws[1].src), R(60, 40, 80, 50));
  EXPECT_EQ(R(draws[2].dst), R(127, 100, 147, 110));  // option 1 plain (frame 2)
  EXPECT_EQ(R(draws[2].src), R(60, 0, 80, 10));
  EXPECT_EQ(R(draws[3].dst), R(116, 127, 136, 137));  // option 2 highlighted (frame 5)
  EXPECT_EQ(R(draws[3].src), R(60, 30, 80, 40));
  EXPECT_EQ(m_popup.m_ptPos, Point(100, 100));
}

TEST_F(PopupTest, KeepOnScreen) {
  // KeepOnScreen moves the popup by the shift it returns: from y = 10 the shift is (0, 7), so y
  // becomes 17.
  m_popup.SetPosition(100, 10);
  EXPECT_EQ(m_popup.KeepOnScreen(&m_pd), Point(0, 7));
  EXPECT_EQ(m_popup.m_ptPos, Point(100, 17));
  m_popup.SetPosition(258, 100);  // right edge at 318
  EXPECT_EQ(m_popup.KeepOnScreen(&m_pd), Point(-3, 0));
  // From (0, 200) the shift is (5, -27), moving the bottom from 250 up to 223.
  m_popup.SetPosition(0, 200);  // bottom 250 on a 240-line screen
  EXPECT_EQ(m_popup.KeepOnScreen(&m_pd), Point(5, -27));
}

class MessageBoxTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The box is 200 x 100 with five opening frames, and the label has forty 10 x 12 glyph frames.
    m_box.SetImage(Image(30, 1000, 100));
    m_box.SetFrameTable(Strip(5, 200, 100));
    MakeButton(m_b1);
    MakeButton(m_b2);
    // The buttons are attached before SetPosition, and the later move still carries them to box
    // position plus offset: (10 + 55, 20 + 12) = (65, 32).
    m_box.AttachButton1(&m_b1, 55, 12);
    m_box.AttachButton2(&m_b2, 145, 12);
    m_label.SetImage(Image(31, 400, 12));
    m_label.SetFrameTable(Strip(40, 10, 12));
    m_box.m_pCaption = &m_label;
    m_box.m_pCursor = &m_cursor;
    m_box.SetPosition(10, 20);
  }
  // Draws and steps the box once a period until it is `state`.
  int RunUntil(int state) {
    std::vector<int> frames;
    // The loop stops after 50 steps, so a box that never reaches the state ends it; the caller
    // checks the returned state.
    for (int i = 0; i < 50 && m_box.GetState() != state; ++i) {
      // Eleven ticks per step move the animation one frame per step, as the recorded frames show.
      for (int t = 0; t < 11; ++t) ClockAdvanceFrame();
      m_box.Draw(&m_pd);
      m_box.Update();
      m_frames.push_back(m_box.m_nFrame);
    }
    return m_box.GetState();
  }
  CMessageBox m_box;
  CButton m_b1;
  CButton m_b2;
  CTextLabel m_label;
  CCursor m_cursor;
  std::vector<int> m_frames;
};

TEST_F(MessageBoxTest, ButtonsFollowTheBox) {
  // Attached buttons start hidden, with disabled frame 1.
  EXPECT_EQ(m_b1.m_ptPos, Point(65, 32));
  EXPECT_EQ(m_b2.m_ptPos, Point(155, 32));
  EXPECT_EQ(m_b1.m_bVisible, 0);
  EXPECT_EQ(m_b1.m_nFrameDisabled, 1);
  EXPECT_EQ(m_box.GetLayer(), 0xFFFE);
}

TEST_F(MessageBoxTest, OpensAndClosesWithItsAnimation) {
  m_box.SetText(u"Hi");
  // Open(1) shows the box and plays frames 2..5, and the step that finds frame 5 reaches SHOWN;
  // only then are the buttons and caption shown.
  m_box.Open(1);
  EXPECT_EQ(m_box.GetState(), MSGBOX_OPENING);
  EXPECT_EQ(m_box.m_bVisible, 1);
  EXPECT_EQ(RunUntil(MSGBOX_SHOWN), MSGBOX_SHOWN);
  EXPECT_EQ(m_frames, (std::vector<int>{2, 3, 4, 5, 5}));
  EXPECT_EQ(m_b1.m_bVisible, 1);
  EXPECT_EQ(m_b2.m_bVisible, 1);
  EXPECT_EQ(m_label.m_bVisible, 1);

  m_frames.clear();
  // Open(0) hides the buttons and caption at once, then plays 4..1 back to HIDDEN, hiding the box
  // last.
  m_box.Open(0);
  EXPECT_EQ(m_box.GetState(), MSGBOX_CLOSING);
  EXPECT_EQ(m_b1.m_bVisible, 0);
  EXPECT_EQ(m_label.m_bVisible, 0);
  EXPECT_EQ(m_box.m_nFrame, 5);
  EXPECT_EQ(RunUntil(MSGBOX_HIDDEN), MSGBOX_HIDDEN);
  EXPECT_EQ(m_frames, (std::vector<int>{4, 3, 2, 1, 1}));
  EXPECT_EQ(m_box.m_bVisible, 0);
}

TEST_F(MessageBoxTest, HiddenStateSkipsTheClosingAnimation) {
  m_box.Open(1);
  RunUntil(MSGBOX_SHOWN);
  m_box.Open(0);
  // SetState(MSGBOX_HIDDEN) skips the remaining closing frames and hides the box and its buttons
  // at once.
  m_box.SetState(MSGBOX_HIDDEN);
  EXPECT_EQ(m_box.m_bVisible, 0);
  EXPECT_EQ(m_b1.m_bVisible, 0);
  // Forget drops the recorded calls, so only this draw is checked.
  m_pd.Forget();
  m_box.Draw(&m_pd);
  EXPECT_TRUE(m_pd.Draws().empty());
  EXPECT_EQ(m_box.HitTest(50, 50, 0), 0);
  // Other states are only stored.
  m_box.SetState(MSGBOX_SHOWN);
  EXPECT_EQ(m_box.GetState(), MSGBOX_SHOWN);
  EXPECT_EQ(m_box.m_bVisible, 0);
}

TEST_F(MessageBoxTest, ResultsAndCursorShape) {
  // Button events reach the box only through Update: the press over button 2 turns the cursor
  // active, and the release gives result 2.
  m_box.Open(1);
  RunUntil(MSGBOX_SHOWN);
  m_b2.OnPointer(PC_DOWN_OBJECT, 160, 35);
  m_box.Update();
  EXPECT_EQ(m_cursor.GetShape(), CURSOR_ACTIVE);
  m_b2.OnPointer(PC_UP_OBJECT, 160, 35);
  m_box.Update();
  EXPECT_EQ(m_box.TakeResult(1), 2);
  EXPECT_EQ(m_box.TakeResult(1), 0);
  // A move off the button restores the default cursor, and button 1's click gives result 1 while
  // the box stays shown.
  m_b2.OnPointer(PC_MOVE_WALK, 0, 0);
  m_box.Update();
  EXPECT_EQ(m_cursor.GetShape(), CURSOR_DEFAULT);
  m_b1.OnPointer(PC_DOWN_OBJECT, 70, 35);
  m_b1.OnPointer(PC_UP_OBJECT, 70, 35);
  m_box.Update();
  EXPECT_EQ(m_box.TakeResult(0), 1);
  EXPECT_EQ(m_box.GetState(), MSGBOX_SHOWN);
}

TEST_F(MessageBoxTest, CaptionIsCentredAboveItsBaseline) {
  m_box.SetCaptionY(40);
  m_box.SetText(u"Hello");  // 5 glyphs of 10 pixels, 12 high
  // (200 - 50) / 2 = 75 across; 40 - 12 up.
  EXPECT_EQ(m_label.m_ptPos, Point(10 + 75, 20 + 40 - 12));
  m_box.SetText(u"A caption far wider than the whole panel");
  // Even with a wrap width set, the caption comes out wider than the panel, so centring puts its x
  // left of the box at 10.
  m_box.SetWrapWidth(100);
  EXPECT_LT(m_label.m_ptPos.x, 10);
}

TEST_F(MessageBoxTest, ShadowIsASilhouetteTenPixelsDown) {
  // The silhouette is drawn first, at the box's rectangle moved by (10, 10), then the box itself;
  // the buttons do not move.
  m_box.SetShadow(1);
  m_box.Open(1);
  RunUntil(MSGBOX_SHOWN);
  m_pd.Forget();
  m_box.Draw(&m_pd);
  const auto draws = m_pd.Draws();
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[0].flags & SBF_SILHOUETTE, SBF_SILHOUETTE);
  EXPECT_EQ(R(draws[0].dst), R(20, 30, 220, 130));
  EXPECT_EQ(draws[1].flags & SBF_SILHOUETTE, 0u);
  EXPECT_EQ(R(draws[1].dst), R(10, 20, 210, 120));
  EXPECT_EQ(m_b1.m_ptPos, Point(65, 32));
}

TEST_F(MessageBoxTest, ButtonsCanBeDisabledTogether) {
  // SetButtonsEnabled switches both attached buttons at once.
  m_box.SetButtonsEnabled(0);
  EXPECT_EQ(m_b1.IsEnabled(), 0);
  EXPECT_EQ(m_b2.IsEnabled(), 0);
  m_box.SetButtonsEnabled(1);
  EXPECT_EQ(m_b2.IsEnabled(), 1);
}

}  // namespace

namespace {
using namespace objtest;

class MissingPartsTest : public ObjectTest {};

TEST_F(MissingPartsTest, BoxWithoutCaptionButtonsOrFramesStillOpensAndCloses) {
  CMessageBox box;
  box.SetImage(Image(30, 100, 50));
  box.SetText(u"Hello");
  box.SetWrapWidth(10);
  box.SetCaptionY(20);
  box.SetButtonsEnabled(0);
  box.SetPosition(10, 10);
  // With no frame table, a single Update both opens and closes the box, and a draw gives just its
  // whole 100 x 50 picture.
  box.Open(1);
  box.Update();
  EXPECT_EQ(box.GetState(), MSGBOX_SHOWN);
  box.Draw(&m_pd);
  ASSERT_EQ(m_pd.Draws().size(), 1u);
  EXPECT_EQ(R(m_pd.Draws()[0].dst), R(10, 10, 110, 60));
  box.Update();
  // With no buttons attached there is never a result.
  EXPECT_EQ(box.TakeResult(1), 0);
  box.Open(0);
  box.Update();
  EXPECT_EQ(box.GetState(), MSGBOX_HIDDEN);
}

TEST_F(MissingPartsTest, BarWithoutArrowsOrCursorPagesAndDraws) {
  CInventory bar;
  bar.SetImage(Image(1, 100, 100));
  bar.ShowPanel(1);
  // PageDown on a bar with no arrows or cursor leaves Update returning 1, one draw call and a hit
  // at (5, 5).
  bar.PageDown();
  EXPECT_EQ(bar.Update(), 1);
  bar.Draw(&m_pd);
  EXPECT_EQ(m_pd.Draws().size(), 1u);
  EXPECT_EQ(bar.HitTest(5, 5, 1), 1);
}

TEST_F(MissingPartsTest, GroupRefusesAMissingMember) {
  CSpriteGroup group;
  // AddChild(nullptr) returns 0 and adds nothing, and Show and Lock still work on the empty group.
  EXPECT_EQ(group.AddChild(nullptr), 0);
  EXPECT_TRUE(group.GetChildren().empty());
  group.Show(0, 0);
  group.Lock();
  EXPECT_EQ(group.IsLocked(), 1);
}

}  // namespace
