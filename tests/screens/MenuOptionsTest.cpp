// The menu's volumes, its two switches with the restart notice, and quitting.
#include <gtest/gtest.h>

#include "objects/Cursor.h"
#include "sound/SoundSystem.h"
#include "tests/screens/MenuFixture.h"

namespace {

using MenuOptionsTest = test::MenuFixture;

// The volume each slider frame stands for.
constexpr int kVolumes[14] = {0, 0, 11, 21, 32, 43, 53, 64, 75, 85, 96, 107, 117, 128};

// StepVolume returns the next volume and writes the slider frame for it through its third
// argument, while VolumeToFrame maps any volume to a frame. Both are checked against kVolumes,
// where frames 0 and 1 both stand for silence.
TEST(MenuVolumeTable, EveryStepLandsOnItsVolumeToTheBit) {
  // From silence twelve presses of plus walk the table up to 128, and one
  // more stays there.
  int volume = 0;
  // Frame 0 is never reached from 0 by plus, so the walk starts at frame 2. For example, the first
  // press gives volume 11 and frame 2, and the twelfth gives 128 and frame 13.
  for (int frame = 2; frame <= 13; ++frame) {
    int shown = 0;
    volume = CMenuScreen::StepVolume(volume, +1, shown);
    EXPECT_EQ(shown, frame);
    EXPECT_EQ(volume, kVolumes[frame]);
  }
  int shown = 0;
  EXPECT_EQ(CMenuScreen::StepVolume(128, +1, shown), 128);
  EXPECT_EQ(shown, 13);
  // From the loudest volume at most thirteen presses of minus reach 0.
  volume = 255;
  int presses = 0;
  while (volume != 0 && presses < 20) {
    volume = CMenuScreen::StepVolume(volume, -1, shown);
    ++presses;
    EXPECT_EQ(volume, kVolumes[shown]);
  }
  EXPECT_EQ(volume, 0);
  EXPECT_LE(presses, 13);
  // Minus at 0 keeps 0 and reports frame 1, not frame 0, so silence shows frame 1.
  EXPECT_EQ(CMenuScreen::StepVolume(0, -1, shown), 0);
  EXPECT_EQ(shown, 1);

  struct Case {
    float volume;
    int frame;
  };
  // 90 lies between 85 (frame 9) and 96 (frame 10) and maps to 9, the frame of the entry below it.
  // 150 and 255 lie above 128 and both map to 13.
  for (const Case c : {Case{0, 1}, Case{11, 2}, Case{75, 8}, Case{90, 9}, Case{128, 13},
                       Case{150, 13}, Case{255, 13}}) {
    EXPECT_EQ(CMenuScreen::VolumeToFrame(c.volume), c.frame) << c.volume;
  }
}

// The row index picks the category: 0 is music, 1 is speech and 2 is effects. Music starts at 90
// on frame 9. One minus gives 75, not 85. The two pluses that follow give 85 and then 96, on frame
// 10.
TEST_F(MenuOptionsTest, VolumeButtonsStepTheirCategoryAndSlider) {
  OpenMenu();
  CSoundSystem* sound = m_app->GetSoundSystem();
  ASSERT_EQ(sound->GetMusicVolume(), 90) << "the default";
  EXPECT_EQ(m_menu->GetMusicSlider()->m_nFrame, 9);
  TapCentre(m_menu->GetVolumeButton(0, false));
  EXPECT_EQ(sound->GetMusicVolume(), 75);
  EXPECT_EQ(m_menu->GetMusicSlider()->m_nFrame, 8);
  TapCentre(m_menu->GetVolumeButton(0, true));
  TapCentre(m_menu->GetVolumeButton(0, true));
  EXPECT_EQ(sound->GetMusicVolume(), 96);
  EXPECT_EQ(m_menu->GetMusicSlider()->m_nFrame, 10);

  // Effects start above the table at 150, still on frame 13. The first minus only clamps to 128,
  // the table's top, and the second goes to 117 on frame 12.
  ASSERT_EQ(sound->GetEffectVolume(), 150);
  EXPECT_EQ(m_menu->GetEffectSlider()->m_nFrame, 13);
  TapCentre(m_menu->GetVolumeButton(2, false));
  EXPECT_EQ(sound->GetEffectVolume(), 128);
  EXPECT_EQ(m_menu->GetEffectSlider()->m_nFrame, 13);
  TapCentre(m_menu->GetVolumeButton(2, false));
  EXPECT_EQ(sound->GetEffectVolume(), 117);
  EXPECT_EQ(m_menu->GetEffectSlider()->m_nFrame, 12);

  // Speech starts at 180, and even plus brings it down to 128, the top of the table.
  ASSERT_EQ(sound->GetSpeechVolume(), 180);
  TapCentre(m_menu->GetVolumeButton(1, true));
  EXPECT_EQ(sound->GetSpeechVolume(), 128);
  EXPECT_EQ(sound->GetMusicVolume(), 96) << "each row moves its own category";
}

// The speech-text switch starts pressed, with its mark on frame 2. A tap turns the setting off and
// shows frame 1. Unlike the lefthanded switch, it leaves box 4 hidden.
TEST_F(MenuOptionsTest, SpeechTextFollowsItsToggle) {
  OpenMenu();
  ASSERT_TRUE(m_app->GetSpeechText());
  EXPECT_EQ(m_menu->GetSpeechTextToggle()->GetState(), BUTTON_PRESSED);
  EXPECT_EQ(m_menu->GetSpeechTextMark()->m_nFrame, 2);
  TapCentre(m_menu->GetSpeechTextToggle());
  EXPECT_FALSE(m_app->GetSpeechText());
  EXPECT_EQ(m_menu->GetSpeechTextMark()->m_nFrame, 1);
  EXPECT_EQ(m_app->GetMessageBox(4)->GetState(), MSGBOX_HIDDEN) << "no restart needed";
}

// The first pass cancels and the second confirms. Cancel puts lefthanded back to false, so both
// passes start from the same state. Each tap changes the setting at once, and box 4 then decides
// whether the change stays: button 1 keeps it and button 2 undoes it.
TEST_F(MenuOptionsTest, RestartBoxCancelPutsLefthandedBackAndOkKeepsIt) {
  OpenMenu();
  ASSERT_FALSE(m_app->GetLefthanded());
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "OK" : "Cancel");
    TapCentre(m_menu->GetLefthandedToggle());
    EXPECT_TRUE(m_app->GetLefthanded());
    EXPECT_EQ(m_menu->GetLefthandedMark()->m_nFrame, 2);
    ASSERT_TRUE(WaitForBox(4, MSGBOX_SHOWN));
    EXPECT_FALSE(m_menu->GetQuitButton()->IsEnabled()) << "the main buttons are off";
    // The rows of the list take no taps while the box is open.
    TapCentre(m_menu->GetVolumeButton(0, false));
    EXPECT_EQ(m_app->GetSoundSystem()->GetMusicVolume(), 90);
    TapBoxButton(4, keep ? 1 : 2);
    EXPECT_EQ(m_app->GetLefthanded(), keep);
    EXPECT_EQ(m_menu->GetLefthandedToggle()->GetState(), keep ? BUTTON_PRESSED : BUTTON_NORMAL);
    EXPECT_EQ(m_menu->GetLefthandedMark()->m_nFrame, keep ? 2 : 1);
    EXPECT_TRUE(m_menu->GetQuitButton()->IsEnabled());
    // The box must finish hiding before the next pass, which expects the toggle to show it again.
    ASSERT_TRUE(WaitForBox(4, MSGBOX_HIDDEN));
  }
}

// Box 3 asks about quitting. Button 2 leaves the program in the menu with the menu screen still
// alive.
TEST_F(MenuOptionsTest, QuitBoxCancelStaysAndOkClosesTheProgramAfterTheFrame) {
  OpenMenu();
  TapCentre(m_menu->GetQuitButton());
  ASSERT_TRUE(WaitForBox(3, MSGBOX_SHOWN));
  TapBoxButton(3, 2);
  EXPECT_TRUE(m_app->IsMenuMode());
  EXPECT_NE(m_app->GetMenuScreen(), nullptr);
  ASSERT_TRUE(WaitForBox(3, MSGBOX_HIDDEN));

  TapCentre(m_menu->GetQuitButton());
  ASSERT_TRUE(WaitForBox(3, MSGBOX_SHOWN));
  // The OK tap is sent by hand so each frame can be checked. The box takes the click during its
  // own update, and the menu acts on it only on the following OnIdle.
  const CSprite* ok = m_app->GetMessageBox(3)->GetButton1();
  const int x = ok->m_ptPos.x + 5;
  const int y = ok->m_ptPos.y + 5;
  m_app->OnStylusDown(x, y);
  m_app->OnIdle();
  m_app->OnStylusUp(x, y);
  m_app->OnIdle();
  EXPECT_NE(m_app->GetMenuScreen(), nullptr) << "the box takes the click at its update";
  // The next frame of the menu acts on the OK and returns before the
  // program closes.
  m_app->OnIdle();
  EXPECT_EQ(m_app->GetMenuScreen(), nullptr);
  EXPECT_EQ(m_app->GetGameState(), nullptr) << "closed as the window's close does";
  // The app has already closed, so the global pointer and m_app are cleared here. Because m_app is
  // then empty, TearDown does not call Close a second time.
  SetGameApp(nullptr);
  m_app.reset();
}

using MenuCursorTest = test::MenuFixture;

// A running game that has finished disables Resume, and with no saves Load is disabled too. The
// cursor is shown only between stylus down and up. Its shape is active over Load although Load is
// disabled, default over the disabled Resume, and active over speech's plus.
TEST_F(MenuCursorTest, TheCursorShowsWhereATapActsAndOnlyWhileThePenIsDown) {
  m_app->SetGameRunning();
  m_app->SetGameFinished();
  OpenMenu(false);
  EXPECT_EQ(m_menu->GetResumeButton()->GetState(), BUTTON_DISABLED) << "the game has ended";
  ASSERT_EQ(m_menu->GetLoadButton()->GetState(), BUTTON_DISABLED) << "nothing to load";
  CCursor* cursor = m_app->GetCursor();
  const CSprite* load = m_menu->GetLoadButton();
  m_app->OnStylusDown(load->m_ptPos.x + 5, load->m_ptPos.y + 5);
  m_app->OnIdle();
  EXPECT_EQ(cursor->m_bVisible, 1);
  EXPECT_EQ(cursor->GetShape(), CURSOR_ACTIVE) << "over Load, even disabled";
  const CSprite* resume = m_menu->GetResumeButton();
  m_app->OnStylusMove(resume->m_ptPos.x + 5, resume->m_ptPos.y + 5);
  m_app->OnIdle();
  EXPECT_EQ(cursor->GetShape(), CURSOR_DEFAULT) << "not over a disabled Resume";
  const CSprite* plus = m_menu->GetVolumeButton(1, true);
  m_app->OnStylusMove(plus->m_ptPos.x + 5, plus->m_ptPos.y + 5);
  m_app->OnIdle();
  EXPECT_EQ(cursor->GetShape(), CURSOR_ACTIVE);
  m_app->OnStylusUp(plus->m_ptPos.x + 5, plus->m_ptPos.y + 5);
  m_app->OnIdle();
  EXPECT_EQ(cursor->m_bVisible, 0);
}

// EnterMode(true) opens save mode, and the keys under the pen set the shape: active at (224, 77)
// and default at (220, 197).
TEST_F(MenuCursorTest, OverTheKeyboardTheKeysSetTheShape) {
  OpenMenu();
  EnterMode(true);
  CCursor* cursor = m_app->GetCursor();
  m_app->OnStylusDown(100, 100);
  m_app->OnStylusMove(224, 77);
  Frames(2);
  EXPECT_EQ(cursor->GetShape(), CURSOR_ACTIVE);
  m_app->OnStylusMove(220, 197);
  m_app->OnIdle();
  EXPECT_EQ(cursor->GetShape(), CURSOR_DEFAULT) << "beside the backspace key";
  m_app->OnStylusUp(220, 197);
  Frames(2);
}

}  // namespace
