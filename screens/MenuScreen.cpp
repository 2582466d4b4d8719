// The menu's frame: activation, pen input, the reactions to its buttons and
// message boxes, and drawing.
#include "screens/MenuScreen.h"

#include "base/InputEvent.h"
#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/MessageBox.h"
#include "objects/ObjectList.h"
#include "resources/Timer.h"
#include "screens/MenuHost.h"
#include "screens/ScreenHost.h"
#include "sound/SoundObject.h"

// Deactivation is ignored, as is any activation before Init has succeeded.
void CMenuScreen::Activate(bool on) {
  if (!on || !m_bInitialised) return;
  // Switching the menu on starts it afresh; the window coming back while
  // the menu is shown finds it as it was left.
  const bool opening = !m_pApp->IsMenuMode();
  if (opening) {
    ShowScreenshot();
    ScanSaves();
    UpdateList();
  }
  // Setting the viewport to the background's size with zero scroll makes screen and world
  // coordinates agree for the menu.
  if (CViewport* viewport = m_pHost->GetViewport()) {
    viewport->m_worldWidth = m_pBackground->GetWidth();
    viewport->m_worldHeight = m_pBackground->GetHeight();
    viewport->SetScrollX(0);
    viewport->SetScrollY(0);
  }
  if (CPreDraw* display = Display()) display->AddDirtyRect(nullptr);
  // The cursor stays hidden until OnInput sees the pen down or moving.
  if (CCursor* cursor = m_pHost->GetCursor()) cursor->Show(0, 0);
  if (opening) {
    // Resume and Save are usable only while a game is running and not finished; otherwise they are
    // shown disabled.
    const int state =
        m_pApp->IsGameRunning() && !m_pApp->IsGameFinished() ? BUTTON_NORMAL : BUTTON_DISABLED;
    m_pResumeButton->SetState(state);
    m_pSaveButton->SetState(state);
    SetMode(false, false);
    m_nSelected = m_nRowUnderPen = -1;
  }
  m_pHost->SetBusy(false, false);
}

// Returns 1 in every case. When a control has acted (HandleControls gives 0), the message-box
// updates, keyboard and drawing are skipped for this frame.
int CMenuScreen::Frame() {
  if (!m_bInitialised) return 1;
  if (m_bTyping) BlinkCaret();
  if (HandleControls() == 0) return 1;
  for (int number : {2, 1, 3, 4}) {
    if (CMessageBox* box = Box(number)) box->Update();
  }
  if (CMessageBox* bar = Box(1)) {
    const CMessageBox* overwrite = Box(2);
    // While the overwrite question is shown, the slot bar's buttons cannot be pressed, so only one
    // answer is pending at a time.
    bar->SetButtonsEnabled(overwrite == nullptr || overwrite->GetState() != MSGBOX_SHOWN);
  }
  UpdateKeyboard();
  Draw(true);
  return 1;
}

void CMenuScreen::OnInput(int type, int x, int y) {
  if (m_pApp == nullptr) return;
  // The pen's kind and position are kept for KeyUnderPen and UpdateKeyboard in the next Frame.
  m_nPenType = type;
  m_nPenX = x;
  m_nPenY = y;
  m_pObjectList->SetPointer(x, y, x, y, type);
  if (CCursor* cursor = m_pHost->GetCursor()) {
    cursor->Show(type == PEN_DOWN || type == PEN_MOVE ? 1 : 0, 0);
  }
  UpdateInput();
}

void CMenuScreen::UpdateInput() {
  m_pObjectList->UpdateInput();
  DragThumb();
}

// Returns 0 when a control acted and 1 otherwise. The boxes are asked in the order slot bar,
// overwrite, quit, restart, and the first answer ends the call.
int CMenuScreen::HandleControls() {
  CMessageBox* bar = Box(1);
  CMessageBox* overwrite = Box(2);
  CMessageBox* quit = Box(3);
  CMessageBox* restart = Box(4);
  auto shown = [](const CMessageBox* box) {
    return box != nullptr && box->GetState() == MSGBOX_SHOWN;
  };
  auto hidden = [](const CMessageBox* box) {
    return box == nullptr || box->GetState() == MSGBOX_HIDDEN;
  };
  if (shown(bar)) {
    // On the first frame the slot bar is shown, the list is refreshed, and in save mode the
    // thumbnail shows the game again. Every place that closes the bar clears the flag so the next
    // opening refreshes again.
    if (!m_bSlotBarSettled) {
      m_bSlotBarSettled = true;
      if (m_bSaveMode) ShowScreenshot();
      UpdateList();
    }
    const int result = HandleSlotBar();
    if (result >= 0) return result;
  }
  if (shown(overwrite)) {
    const int result = overwrite->TakeResult(1);
    if (result == 1) {
      OverwritingSave();
      return 1;
    }
    if (result == 2) {
      overwrite->Open(0);
      EnableButtons(true);
      LeaveSlotBarMode();
      return 1;
    }
  }
  if (shown(quit)) {
    const int result = quit->TakeResult(1);
    if (result != 0) {
      quit->Open(0);
      EnableButtons(true);
      if (result == 1) {
        m_pApp->RequestQuit();
        return 0;
      }
      return 1;
    }
  }
  if (shown(restart)) {
    const int result = restart->TakeResult(1);
    if (result != 0) {
      // Answer 2 restores the left-handed setting saved by OnLefthandedToggle; answer 1 keeps the
      // new one.
      if (result == 2) RestoreLefthanded();
      restart->Open(0);
      EnableButtons(true);
      return 1;
    }
  }
  // The main buttons and volume buttons answer only while no box is open; EnableButtons(false)
  // also greys them out whenever a box opens.
  if (hidden(bar) && hidden(overwrite) && hidden(quit) && hidden(restart)) {
    if (TakeClick({{m_pQuitButton, &CMenuScreen::OnQuit},
                   {m_pResumeButton, &CMenuScreen::OnResume},
                   {m_pLoadButton, &CMenuScreen::OnLoad},
                   {m_pSaveButton, &CMenuScreen::OnSave},
                   {m_pSpeechTextToggle, &CMenuScreen::OnSpeechTextToggle},
                   {m_pLefthandedToggle, &CMenuScreen::OnLefthandedToggle}})) {
      return 0;
    }
    if (HandleVolumeClicks()) return 0;
  }
  // Scrolling and choosing a row stay possible while the slot bar is open, but not behind the
  // other three boxes.
  if (!hidden(overwrite) || !hidden(quit) || !hidden(restart)) return 1;
  if (TakeClick({{m_pListUpButton, &CMenuScreen::ScrollUp},
                 {m_pListDownButton, &CMenuScreen::ScrollDown}})) {
    return 0;
  }
  if (RowUnderPen()) {
    SelectRow();
    return 0;
  }
  return 1;
}

// Takes events only up to the first click, so at most one action runs per frame; buttons later in
// the list keep their events until a later frame.
bool CMenuScreen::TakeClick(std::initializer_list<std::pair<CButton*, Action>> buttons) {
  for (const auto& [button, action] : buttons) {
    if (button->TakeEvent() == BUTTON_EVENT_CLICK) {
      (this->*action)();
      return true;
    }
  }
  return false;
}

// The slot bar's OK and Cancel: what HandleControls returns, or -1 when
// neither was pressed.
int CMenuScreen::HandleSlotBar() {
  const int result = Box(1)->TakeResult(1);
  if (result == 1) {
    // OK without a chosen slot does nothing but still counts as handled.
    if (m_nSelected < 0) return 1;
    if (m_bLoadMode) return Load();
    if (m_bSaveMode) {
      // EnterKey either saves at once or opens the overwrite question; in both cases it clears
      // m_bTyping, which SaveFailed sets again.
      EnterKey(kKeyOk);
      // Still typing: the save failed and save mode goes on.
      const CMessageBox* overwrite = Box(2);
      if ((overwrite != nullptr && overwrite->GetState() != MSGBOX_HIDDEN) || m_bTyping) return 1;
      FinishSaveMode();
    }
    return 1;
  }
  if (result == 2) {
    // Cancelling in save mode makes the keyboard drop the name first.
    if (m_bSaveMode) EnterKey(kKeyCancel);
    LeaveSlotBarMode();
    return 1;
  }
  return -1;
}

void CMenuScreen::FinishSaveMode() {
  SetMode(false, false);
  UpdateList();
  ShowScreenshot();
  Box(1)->Open(0);
  m_pKeyboard->Show(0, 0);
  EnableButtons(true);
  m_bSlotBarSettled = false;
}

// The slot bar's Cancel after the keyboard has let go of the name.
void CMenuScreen::LeaveSlotBarMode() {
  SetMode(false, false);
  m_nSelected = m_nRowUnderPen = -1;
  ShowScreenshot();
  UpdateList();
  m_pKeyboard->Show(0, 0);
  if (CMessageBox* bar = Box(1)) bar->Open(0);
  EnableButtons(true);
  PlayClick();
  m_bSlotBarSettled = false;
}

void CMenuScreen::EnableButtons(bool on) {
  // The scroll buttons are left out, so the slot list can still scroll while these are greyed out.
  for (CButton* button :
       {m_pQuitButton, m_pResumeButton, m_pLoadButton, m_pSaveButton, m_pEffectUpButton,
        m_pEffectDownButton, m_pSpeechUpButton, m_pSpeechDownButton, m_pMusicUpButton,
        m_pMusicDownButton, m_pSpeechTextToggle, m_pLefthandedToggle}) {
    button->SetEnabled(on ? 1 : 0);
  }
}

void CMenuScreen::PlayClick() {
  if (m_pClickSound != nullptr) m_pClickSound->SetCommand(SOUNDCMD_PLAY);
}

void CMenuScreen::OnQuit() {
  if (CMessageBox* quit = Box(3)) quit->Open(1);
  EnableButtons(false);
}

void CMenuScreen::OnResume() { m_pHost->SetMenuMode(false); }

void CMenuScreen::SetMode(bool load, bool save) {
  m_bLoadMode = load;
  m_bSaveMode = save;
  m_pLoadTitle->Show(load ? 1 : 0, 0);
  m_pSaveTitle->Show(save ? 1 : 0, 0);
}

void CMenuScreen::OpenSlotBar(bool save) {
  SetMode(!save, save);
  m_nSelected = m_nRowUnderPen = -1;
  if (CMessageBox* bar = Box(1)) {
    // OK starts disabled until a row is chosen, or in save mode until a name is typed.
    if (bar->GetButton1() != nullptr) bar->GetButton1()->SetState(BUTTON_DISABLED);
    bar->Open(1);
  }
  // The keyboard appears only for saving; loading needs no name.
  if (save) m_pKeyboard->Show(1, 0);
  PlayClick();
  EnableButtons(false);
}

void CMenuScreen::OnLoad() {
  if (!m_bLoadMode) OpenSlotBar(false);
}

void CMenuScreen::OnSave() {
  if (!m_bSaveMode) OpenSlotBar(true);
}

// The drawing order decides what covers what: background, scene objects, thumbnail, slot rows,
// then the GUI with the message boxes, then the cursor. The display presents once all of these are
// drawn.
void CMenuScreen::Draw(bool withCursor) {
  CPreDraw* display = Display();
  if (display == nullptr) return;
  // The busy cursor's thread must not present between these draws.
  CDisplayLock lock(display);
  display->DrawBackground(m_pBackground->GetId(), false);
  m_pObjectList->DrawScene(display, Sound());
  m_pThumbnail->Draw(display);
  // The selected slot is passed relative to the top row; it is out of range when nothing is
  // selected or the selection is scrolled away.
  DrawRows(m_nSelected - m_nTopRow);
  m_pObjectList->DrawGui(display, Sound());
  if (withCursor) DrawCursor();
  display->Present();
}

void CMenuScreen::DrawCursor() {
  CCursor* cursor = m_pHost->GetCursor();
  if (cursor == nullptr) return;
  // The Quit button's enabled state tells whether the menu's buttons are live; while they are
  // greyed out the cursor keeps its current shape.
  if (m_pQuitButton->IsEnabled()) {
    cursor->SetShape(CURSOR_DEFAULT);
    bool boxesHidden = true;
    for (int number = 1; number <= 4; ++number) {
      const CMessageBox* box = Box(number);
      if (box != nullptr && box->GetState() != MSGBOX_HIDDEN) boxesHidden = false;
    }
    const CResource* under = m_pObjectList->m_pObjectUnder;
    bool active = false;
    // Resume and Save count as active only when they are not disabled, unlike the other buttons
    // below.
    for (const CButton* button : {m_pResumeButton, m_pSaveButton}) {
      if (under == button && button->GetState() != BUTTON_DISABLED) active = true;
    }
    for (const CButton* button :
         {m_pLoadButton, m_pQuitButton, m_pEffectUpButton, m_pEffectDownButton, m_pSpeechUpButton,
          m_pSpeechDownButton, m_pMusicUpButton, m_pMusicDownButton, m_pSpeechTextToggle,
          m_pLefthandedToggle}) {
      if (under == button) active = true;
    }
    if (boxesHidden && active) cursor->SetShape(CURSOR_ACTIVE);
  }
  cursor->Draw(Display());
}
