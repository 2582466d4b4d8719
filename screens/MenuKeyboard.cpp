// The on-screen keyboard on which the player types a saved game's name:
// six rows of six characters, A to Z then 0 to 9, and a wide backspace key
// below them.
#include "base/InputEvent.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/MessageBox.h"
#include "objects/TextLabel.h"
#include "resources/Timer.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenHost.h"

namespace {

// The grid's corner relative to the keyboard picture, and its cells.
constexpr int kGridX = 3;
constexpr int kGridY = 67;
constexpr int kCellWidth = 18;
constexpr int kCellHeight = 20;
constexpr int kColumns = 6;
constexpr int kCharacterRows = 6;
constexpr uint32_t kCaretMs = 300;

constexpr char16_t kCharacters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

int CMenuScreen::KeyUnderPen() const {
  const int dx = m_nPenX - m_pKeyboard->m_ptPos.x - kGridX;
  const int dy = m_nPenY - m_pKeyboard->m_ptPos.y - kGridY;
  if (dx < 0 || dx > 108 || dy < 0 || dy > 140) return -1;
  const int column = dx / kCellWidth;
  const int row = dy / kCellHeight;
  if (column >= kColumns) return -1;
  if (row < kCharacterRows) return row * kColumns + column;
  if (row == kCharacterRows && column >= 1 && column <= 4) return kKeyBackspace;
  return -1;
}

void CMenuScreen::UpdateKeyboard() {
  if (m_pKeyboard == nullptr || m_pKeyboard->m_bVisible == 0) return;
  const int key = KeyUnderPen();
  if (m_nPenType == PEN_UP && key >= 0) {
    EnterKey(key);
  } else if (m_nPenType == PEN_MOVE) {
    if (CCursor* cursor = m_pHost->GetCursor()) {
      cursor->SetShape(key >= 0 ? CURSOR_ACTIVE : CURSOR_DEFAULT);
    }
  }
}

int CMenuScreen::EnterKey(int key) {
  if (!m_bTyping) return 1;
  if (key >= 0 && key < kKeyBackspace) {
    m_sName.push_back(kCharacters[key]);
  } else if (key == kKeyBackspace) {
    if (!m_sName.empty()) m_sName.pop_back();
  } else if (key == kKeyOk) {
    if (m_sName.empty()) return 1;
    m_bTyping = false;
    // Any file in the slot, read or not, is only written over when the
    // player says so.
    const bool taken = KindOf(m_nSelected) != SlotKind::kFree;
    CMessageBox* overwrite = Box(2);
    if (taken && overwrite != nullptr) {
      overwrite->Open(1);
      EnableButtons(false);
    } else {
      DirectSave();
    }
    return 1;
  } else if (key == kKeyCancel) {
    m_bTyping = false;
    m_nSelected = -1;
    return 1;
  } else {
    return 1;
  }
  if (m_sName.size() > kNameLength) m_sName.resize(kNameLength);
  const int row = m_nSelected - m_nTopRow;
  if (row >= 0 && row < kRowCount) m_pRows[row]->SetText(m_sName);
  CMessageBox* bar = Box(1);
  if (bar != nullptr && bar->GetState() == MSGBOX_SHOWN && bar->GetButton1() != nullptr) {
    bar->GetButton1()->SetState(m_sName.empty() ? BUTTON_DISABLED : BUTTON_NORMAL);
  }
  return 0;
}

void CMenuScreen::BlinkCaret() {
  if (m_pCaretTimer->IsExpired(1) == 0) return;
  m_pCaretTimer->Start(kCaretMs);
  m_bCaretOn = !m_bCaretOn;
}
