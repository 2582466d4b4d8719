// The menu's layout and its slot list: rows, arrow buttons and scroll thumb
// for lists of different lengths, scrolling and dragging the thumb.
#include <gtest/gtest.h>

#include <string>

#include "objects/TextLabel.h"
#include "tests/screens/MenuFixture.h"
#include "tools/lib/MenuPictures.h"

namespace {

class MenuListTest : public test::MenuFixture {
 protected:
  // Writes slots first to last inclusive, each named "S" plus its number, such as "S42".
  void WriteSaves(int first, int last) {
    for (int slot = first; slot <= last; ++slot) WriteSave(slot, u"S" + Number(slot));
  }
  static std::u16string Number(int n) {
    // The digits are plain ASCII, so widening each byte to a char16_t gives the same text.
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
  }
  // Text of each row, "-" for a hidden one.
  std::u16string Rows() const {
    std::u16string rows;
    for (int i = 0; i < 3; ++i) {
      const CTextLabel* row = m_menu->GetRow(i);
      // A visible row is shown in brackets, so an empty visible row reads "[]".
      rows += row->m_bVisible != 0 ? u"[" + row->GetText() + u"]" : u"-";
    }
    return rows;
  }
  const CSprite* Thumb() const { return m_menu->GetScrollThumb(); }
  int ThumbHeight() const { return Thumb()->GetSize(1).cy; }
};

// The main buttons are w wide and stand 4 pixels apart, with a wider gap before Quit. Boxes 2 to 4
// are centred as 280 by 140 boxes on the 320 by 240 screen, at (20, 50).
TEST_F(MenuListTest, LayoutPlacesEveryControl) {
  OpenMenu();
  const int w = tools::kMenuMainButtonWidth;
  EXPECT_EQ(m_menu->GetResumeButton()->m_ptPos, Point(12, 185));
  EXPECT_EQ(m_menu->GetSaveButton()->m_ptPos, Point(16 + w, 185));
  EXPECT_EQ(m_menu->GetLoadButton()->m_ptPos, Point(20 + 2 * w, 185));
  EXPECT_EQ(m_menu->GetQuitButton()->m_ptPos, Point(40 + 3 * w, 185));
  EXPECT_EQ(m_app->GetMessageBox(1)->m_ptPos, Point(-30, 180));
  for (int box = 2; box <= 4; ++box) {
    EXPECT_EQ(m_app->GetMessageBox(box)->m_ptPos, Point((320 - 280) / 2, (240 - 140) / 2));
  }
  EXPECT_EQ(m_menu->GetKeyboard()->m_ptPos, Point(212, 0));
  EXPECT_EQ(m_menu->GetKeyboard()->m_bVisible, 0);
  EXPECT_EQ(m_menu->GetMusicSlider()->m_ptPos, Point(243, 44));
  EXPECT_EQ(m_menu->GetVolumeButton(2, false)->m_ptPos, Point(221, 214));
  EXPECT_EQ(m_menu->GetVolumeButton(2, true)->m_ptPos, Point(287, 214));
  EXPECT_EQ(m_menu->GetThumbnail()->m_bVisible, 0) << "no screenshot was taken";
}

TEST_F(MenuListTest, WithoutSavedGamesTheListIsEmptyAndLoadIsOff) {
  // With no saves and no game running, every list and game button is off. The thumb stays full
  // size at the top of its track.
  OpenMenu(false);
  EXPECT_TRUE(m_menu->GetSlotNames().empty());
  EXPECT_EQ(Rows(), u"---");
  EXPECT_EQ(m_menu->GetLoadButton()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetResumeButton()->GetState(), BUTTON_DISABLED) << "no game running";
  EXPECT_EQ(m_menu->GetSaveButton()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetListUpButton()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetListDownButton()->GetState(), BUTTON_DISABLED);
  EXPECT_FLOAT_EQ(Thumb()->m_fScale, 1.0f);
  EXPECT_EQ(Thumb()->m_ptPos, Point(177, 35));

  // A running game can be saved into the free row after the list.
  OpenMenu(true);
  EnterMode(true);
  // In save mode a free row is added after the empty list, which shows as "[]" followed by two
  // hidden rows.
  EXPECT_EQ(Rows(), u"[]--");
}

TEST_F(MenuListTest, OnlySlotFiveListsSixEntries) {
  WriteSave(5, u"FIVE");
  OpenMenu();
  // The list runs up to the highest used slot, so slot 5 alone lists slots 0 to 5. Slots 0 to 4
  // are empty entries, and the top row 3 shows the last three.
  const std::vector<std::u16string> names = m_menu->GetSlotNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[5], u"FIVE");
  EXPECT_EQ(m_menu->GetTopRow(), 3) << "the first opening shows the end of the list";
  EXPECT_EQ(Rows(), u"[][][FIVE]");

  EnterMode(false);
  // Row 0 shows the empty entry 3, which cannot be selected for loading. Row 2 shows slot 5.
  TapRow(0);
  EXPECT_EQ(m_menu->GetSelected(), -1) << "an empty row cannot be loaded";
  EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_DISABLED);
  TapRow(2);
  EXPECT_EQ(m_menu->GetSelected(), 5);
  EXPECT_EQ(m_app->GetMessageBox(1)->GetButton1()->GetState(), BUTTON_NORMAL);
  EXPECT_EQ(m_menu->GetThumbnail()->m_bVisible, 1) << "the preview's thumbnail";
  TapBoxButton(1, 2);
  ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));

  // In save mode the free slots save at once and slot 5 asks first.
  EnterMode(true);
  // Save mode adds free slot 6, which makes seven rows. The top row can then go down to 4 = 7 - 3
  // and no further.
  EXPECT_EQ(m_menu->GetListDownButton()->GetState(), BUTTON_NORMAL) << "the free row below";
  TapCentre(m_menu->GetListDownButton());
  EXPECT_EQ(m_menu->GetTopRow(), 4);
  EXPECT_EQ(Rows(), u"[][FIVE][]");
  EXPECT_EQ(m_menu->GetListDownButton()->GetState(), BUTTON_DISABLED);
  // Row 1 is now slot 5, a saved game, so OK asks the overwrite question first. Cancel leaves save
  // mode without writing.
  TapRow(1);
  Type(u"X");
  TapBoxButton(1, 1);
  EXPECT_EQ(m_app->GetMessageBox(2)->GetState(), MSGBOX_OPENING) << "overwrite asked";
  ASSERT_TRUE(WaitForBox(2, MSGBOX_SHOWN));
  TapBoxButton(2, 2);
  EXPECT_FALSE(m_menu->IsSaveMode());
  ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));

  // With the top row at 4, row 2 is the free slot 6 and row 0 is the empty slot 4. Both are saved
  // without a question.
  for (const int row : {2, 0}) {
    EnterMode(true);
    TapRow(row);
    Type(u"NEW");
    TapBoxButton(1, 1);
    EXPECT_EQ(m_app->GetMessageBox(2)->GetState(), MSGBOX_HIDDEN) << row;
    EXPECT_FALSE(m_menu->IsSaveMode());
    ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
  }
  const std::vector<std::u16string> saved = m_menu->GetSlotNames();
  ASSERT_EQ(saved.size(), 7u) << "the free slot 6 and slot 4";
  EXPECT_EQ(saved[4], u"NEW");
  EXPECT_EQ(saved[5], u"FIVE");
  EXPECT_EQ(saved[6], u"NEW");
  // Seven entries outside save mode allow a top row of at most 4, so the kept top row already
  // fits.
  EXPECT_EQ(m_menu->GetTopRow(), 4) << "kept, clamped";
}

TEST_F(MenuListTest, NinetyNineSavesGiveAHundredRowsInSaveMode) {
  // Ninety-nine saves fill slots 0 to 98. Save mode adds free slot 99, making 100 rows, so the top
  // row can reach 97.
  WriteSaves(0, 98);
  OpenMenu();
  EnterMode(true);
  EXPECT_EQ(m_menu->GetTopRow(), 96) << "the end of the list as shown without a mode";
  EXPECT_EQ(Rows(), u"[S96][S97][S98]");
  TapCentre(m_menu->GetListDownButton());
  TapCentre(m_menu->GetListDownButton());
  EXPECT_EQ(m_menu->GetTopRow(), 97) << "at most";
  EXPECT_EQ(Rows(), u"[S97][S98][]");
  EXPECT_EQ(m_menu->GetListDownButton()->GetState(), BUTTON_DISABLED);
  EXPECT_EQ(m_menu->GetListUpButton()->GetState(), BUTTON_NORMAL);
  EXPECT_FLOAT_EQ(Thumb()->m_fScale, 0.1f) << "held at its minimum";
  // At the last top row, the thumb's bottom meets the track's end.
  EXPECT_EQ(Thumb()->m_ptPos.y + ThumbHeight(), 35 + tools::kMenuThumbHeight) << "at the end";
}

TEST_F(MenuListTest, AHundredSavesLeaveNoFreeRowAndTheThumbFollowsTheTopRow) {
  // A hundred saves fill every slot, so save mode adds no row and 97 stays the largest top row.
  WriteSaves(0, 99);
  OpenMenu();
  EnterMode(true);
  EXPECT_EQ(m_menu->GetTopRow(), 97);
  EXPECT_EQ(Rows(), u"[S97][S98][S99]");
  EXPECT_FLOAT_EQ(Thumb()->m_fScale, 0.1f);
  ASSERT_EQ(ThumbHeight(), 4);
  // Travel 36 over 97 steps: the thumb stands at 35 + 36 / 97 x top.
  EXPECT_EQ(Thumb()->m_ptPos.y, 71);
  TapCentre(m_menu->GetListUpButton());
  EXPECT_EQ(m_menu->GetTopRow(), 96);
  // At 96 the position is 35 + 36 × 96 / 97 = 70.63, which rounds to 71.
  EXPECT_EQ(Thumb()->m_ptPos.y, 71) << "35.63 rounds up";
  TapBoxButton(1, 2);
  ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));

  // Dragging the thumb in load mode: 18 px up from the end is row 48.5,
  // which rounds away from zero.
  EnterMode(false);
  ASSERT_EQ(m_menu->GetTopRow(), 96);
  // The stylus goes down inside the 4-pixel-high thumb, 2 pixels below its top.
  const int x = Thumb()->m_ptPos.x + 4;
  const int y = Thumb()->m_ptPos.y + 2;
  ASSERT_EQ(Thumb()->m_ptPos.y, 71);
  m_app->OnStylusDown(x, y);
  m_app->OnStylusMove(x, y - 18);
  Frames(2);
  EXPECT_EQ(m_menu->GetTopRow(), 49) << "(71 - 18 - 35) x 97 / 36 = 48.5";
  EXPECT_EQ(Thumb()->m_ptPos.y, 53) << "35 + 36 / 97 x 49 = 53.19";
  // Dragging above the track clamps the list to the top row 0, with the thumb at the start of its
  // track.
  m_app->OnStylusMove(x, 0);
  m_app->OnIdle();
  EXPECT_EQ(m_menu->GetTopRow(), 0);
  EXPECT_EQ(Thumb()->m_ptPos.y, 35);
  EXPECT_EQ(Rows(), u"[S0][S1][S2]");
  m_app->OnStylusUp(x, 0);
  Frames(2);
  // After the release, moving the pen no longer drags the thumb.
  m_app->OnStylusMove(x, 200);
  Frames(2);
  EXPECT_EQ(m_menu->GetTopRow(), 0) << "the drag ended with the release";
}

TEST_F(MenuListTest, TheTopRowSurvivesClosingTheMenu) {
  WriteSaves(0, 9);
  OpenMenu();
  EnterMode(false);
  // Ten saves open with the top row at 10 - 3 = 7. Two taps up move it to 5, and reopening the
  // menu keeps 5 instead of jumping back to the end.
  EXPECT_EQ(m_menu->GetTopRow(), 7);
  TapCentre(m_menu->GetListUpButton());
  TapCentre(m_menu->GetListUpButton());
  EXPECT_EQ(m_menu->GetTopRow(), 5);
  TapBoxButton(1, 2);
  ASSERT_TRUE(WaitForBox(1, MSGBOX_HIDDEN));
  OpenMenu();
  EXPECT_EQ(m_menu->GetTopRow(), 5);
  EXPECT_EQ(Rows(), u"[S5][S6][S7]");
}

}  // namespace
