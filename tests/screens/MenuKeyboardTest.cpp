// The name keyboard: which taps enter which key, the name's limits and the
// caret.
#include <gtest/gtest.h>

#include "objects/TextLabel.h"
#include "tests/screens/MenuFixture.h"

namespace {

// Every test starts in save mode with slot 0 saved as "OLD". Row 0 therefore shows that name and
// row 1 is the free slot after it.
class MenuKeyboardTest : public test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure()) return;
    WriteSave(0, u"OLD");
    OpenMenu();
    EnterMode(true);
  }
  // This is the slot bar's OK button; the tests expect it disabled whenever the name is empty.
  int OkState() const { return m_app->GetMessageBox(1)->GetButton1()->GetState(); }
};

TEST_F(MenuKeyboardTest, KeysTypedBeforeARowIsChosenAreIgnored) {
  EXPECT_EQ(m_menu->GetKeyboard()->m_bVisible, 1);
  // The keyboard is shown, but without a chosen row the taps reach no name and typing does not
  // start.
  Type(u"AB");
  EXPECT_FALSE(m_menu->IsTyping());
  EXPECT_TRUE(m_menu->GetName().empty());
  EXPECT_EQ(OkState(), BUTTON_DISABLED);
}

TEST_F(MenuKeyboardTest, EveryCellEntersItsCharacterAndTheNameStopsAtFourteen) {
  TapRow(1);
  ASSERT_TRUE(m_menu->IsTyping());
  EXPECT_TRUE(m_menu->GetName().empty()) << "a free slot starts empty";
  EXPECT_EQ(OkState(), BUTTON_DISABLED);
  // KeyPoint lays keys out six to a row, so keys 0 to 13 are A to N.
  for (int key = 0; key < 14; ++key) TypeKey(key);
  EXPECT_EQ(m_menu->GetName(), u"ABCDEFGHIJKLMN");
  EXPECT_EQ(OkState(), BUTTON_NORMAL);
  // Key 14 would be O. It is dropped because the name is capped at fourteen characters, and the
  // row label shows the same capped text.
  TypeKey(14);
  EXPECT_EQ(m_menu->GetName(), u"ABCDEFGHIJKLMN") << "a fifteenth character is not kept";
  EXPECT_EQ(m_menu->GetRow(1)->GetText(), u"ABCDEFGHIJKLMN");
  // Fourteen backspaces empty the name; a fifteenth finds nothing to remove and leaves OK
  // disabled.
  for (int i = 0; i < 14; ++i) TypeKey(CMenuScreen::kKeyBackspace);
  EXPECT_TRUE(m_menu->GetName().empty());
  EXPECT_EQ(OkState(), BUTTON_DISABLED);
  TypeKey(CMenuScreen::kKeyBackspace);
  EXPECT_TRUE(m_menu->GetName().empty()) << "backspace on nothing";
  EXPECT_EQ(OkState(), BUTTON_DISABLED);
  // The rest of the grid, corner to corner.
  for (int key = 14; key < 36; ++key) TypeKey(key);
  EXPECT_EQ(m_menu->GetName(), u"OPQRSTUVWXYZ01");
  for (int i = 0; i < 14; ++i) TypeKey(CMenuScreen::kKeyBackspace);
  // Keys 26 to 35 are the digits, the same mapping Type uses.
  for (int key = 26; key < 36; ++key) TypeKey(key);
  EXPECT_EQ(m_menu->GetName(), u"0123456789");
}

TEST_F(MenuKeyboardTest, TapsBesideTheGridEnterNothing) {
  TapRow(1);
  Type(u"Q");
  ASSERT_EQ(m_menu->GetName(), u"Q");
  struct Spot {
    int x, y;
    const char* where;
  };
  // The grid starts at (215, 67); backspace covers columns 1 to 4 of its
  // seventh row.
  for (const Spot spot : {Spot{214, 80, "left of the grid"}, Spot{220, 66, "above the grid"},
                          Spot{220, 197, "row 6, column 0"}, Spot{310, 197, "row 6, column 5"},
                          Spot{250, 208, "below row 6"}}) {
    Tap(spot.x, spot.y);
    EXPECT_EQ(m_menu->GetName(), u"Q") << spot.where;
  }
  // (215, 67) is the first pixel of cell 0, A.
  Tap(215, 67);
  EXPECT_EQ(m_menu->GetName(), u"QA") << "the grid's first pixel";
  // (322, 186) is the last pixel of column 5 in row 5, which is key 35, the digit 9.
  Tap(215 + 107, 67 + 119);
  EXPECT_EQ(m_menu->GetName(), u"QA9") << "the last pixel of the last character";
  // x 233 is the first column of backspace's span, so this tap removes the 9.
  Tap(233, 206);
  EXPECT_EQ(m_menu->GetName(), u"QA") << "backspace's first pixel";
}

TEST_F(MenuKeyboardTest, ANamedSlotStartsFromItsNameAndAnotherRowStartsOver) {
  // Choosing a saved row loads its name for editing and enables OK at once.
  TapRow(0);
  EXPECT_EQ(m_menu->GetName(), u"OLD");
  EXPECT_EQ(OkState(), BUTTON_NORMAL);
  Type(u"2");
  EXPECT_EQ(m_menu->GetRow(0)->GetText(), u"OLD2");
  // Choosing another row drops the typed text, and the new row, a free one, starts empty.
  TapRow(1);
  EXPECT_TRUE(m_menu->GetName().empty());
  EXPECT_EQ(m_menu->GetSelected(), 1);
}

TEST_F(MenuKeyboardTest, TheCaretBlinksOnTheTypingRowOnly) {
  TapRow(1);
  Type(u"AB");
  // The caret flips every 300 ms; a frame is 40 ms on the fixed-step clock.
  int flips = 0;
  bool last = m_menu->IsCaretOn();
  for (int i = 0; i < 40; ++i) {
    m_app->OnIdle();
    if (m_menu->IsCaretOn() != last) ++flips;
    last = m_menu->IsCaretOn();
    // The row text read back leaves the caret out, so it stays "AB" while the caret blinks. Row 0
    // never gets one.
    EXPECT_EQ(m_menu->GetRow(1)->GetText(), u"AB") << "drawn with the caret, kept without";
    EXPECT_EQ(m_menu->GetRow(0)->GetText(), u"OLD");
  }
  EXPECT_GE(flips, 4);
  EXPECT_LE(flips, 6);
}

TEST_F(MenuKeyboardTest, CancelEndsTypingAndSaveMode) {
  TapRow(1);
  Type(u"AB");
  // Cancel on the slot bar ends typing, clears the selection and hides the keyboard. Only slot 0
  // remains in the list.
  TapBoxButton(1, 2);
  EXPECT_FALSE(m_menu->IsTyping());
  EXPECT_FALSE(m_menu->IsSaveMode());
  EXPECT_EQ(m_menu->GetSelected(), -1);
  EXPECT_EQ(m_menu->GetKeyboard()->m_bVisible, 0);
  EXPECT_EQ(m_menu->GetSlotNames().size(), 1u) << "nothing saved";
}

}  // namespace
