/*
 * Drives a panel sprite through hidden, opening, shown and closing states. Open starts the
 * animation in one direction or the other, and Update moves to the next state once the animation
 * reports it finished, showing the buttons and caption only after opening and hiding them before
 * closing. While shown, Update sets the cursor shape from the buttons' states and stores a clicked
 * button's number as the result that TakeResult reads. The buttons keep offsets from the panel so
 * that SetPosition carries them along, and each change to the caption text, wrap width or height
 * re-centres the caption through LayoutCaption.
 */
#include "objects/MessageBox.h"

#include "graphics/Bitmap.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/TextLabel.h"

CMessageBox::CMessageBox() : CAnimSprite(RES_OBJECT, SUB_MESSAGEBOX) { Reset(); }

CMessageBox::~CMessageBox() = default;

void CMessageBox::Reset() {
  m_pButton1 = nullptr;
  m_pButton2 = nullptr;
  m_pCaption = nullptr;
  m_pCursor = nullptr;
  m_nState = MSGBOX_HIDDEN;
  m_nResult = 0;
  m_ptButton1 = Point();
  m_ptButton2 = Point();
  m_nCaptionY = 0;
  // Starts hidden, in screen space, on a high layer; the object lists draw higher layers later.
  Show(0, 0);
  m_bWorldSpace = 0;
  SetLayer(0xFFFE);
  m_bShadow = 0;
  m_nWrap = 30;
  m_bButtonsEnabled = 1;
}

// The offset is stored even for a null button, so attaching null empties the slot. A button is
// placed from the panel's current position and stays hidden until the opening animation ends.
void CMessageBox::AttachButton(CButton*& slot, Point& offset, CButton* button, int dx, int dy) {
  slot = button;
  offset = Point(dx, dy);
  if (button == nullptr) return;
  button->SetFrames(1, 2, 3, 1);
  button->Show(0, 0);
  button->SetPosition(m_ptPos.x + dx, m_ptPos.y + dy);
}

void CMessageBox::AttachButton1(CButton* button, int dx, int dy) {
  AttachButton(m_pButton1, m_ptButton1, button, dx, dy);
}

void CMessageBox::AttachButton2(CButton* button, int dx, int dy) {
  AttachButton(m_pButton2, m_ptButton2, button, dx, dy);
}

// Returns 0 until a button is clicked while the box is shown; a nonzero clear consumes the click,
// so it is reported once.
int CMessageBox::TakeResult(int clear) {
  const int result = m_nResult;
  if (clear) m_nResult = 0;
  return result;
}

void CMessageBox::SetState(int state) {
  m_nState = state;
  if (state == MSGBOX_HIDDEN) Show(0, 0);
}

// The text is kept so that Open can hand it to a caption label attached later.
void CMessageBox::SetText(const std::u16string& text) {
  m_strCaption = text;
  if (m_pCaption != nullptr) m_pCaption->SetText(text);
  LayoutCaption();
}

void CMessageBox::SetWrapWidth(int chars) {
  m_nWrap = chars;
  if (m_pCaption != nullptr) m_pCaption->SetWrapWidth(chars);
  LayoutCaption();
}

void CMessageBox::SetCaptionY(int y) {
  m_nCaptionY = y;
  LayoutCaption();
}

void CMessageBox::SetButtonsEnabled(int on) {
  if (m_pButton1 != nullptr) m_pButton1->SetEnabled(on);
  if (m_pButton2 != nullptr) m_pButton2->SetEnabled(on);
  m_bButtonsEnabled = on;
}

// The caption is centred across the width from GetSize(1), and its bottom lies m_nCaptionY below
// the panel's top. Example: panel x 100, width 200, text width 80 gives caption x 100 + 60 = 160.
// The sums are done in 64 bits and clamped back to 32.
void CMessageBox::LayoutCaption() {
  if (m_pCaption == nullptr) return;
  const int64_t w = GetSize(1).cx;
  const int64_t tw = m_pCaption->GetTextWidth();
  const int64_t th = m_pCaption->GetTextHeight();
  m_pCaption->SetPosition(Clamp32(m_ptPos.x + ((w - tw) >> 1)),
                          Clamp32(int64_t(m_ptPos.y) + m_nCaptionY - th));
}

void CMessageBox::SetPosition(int x, int y) {
  CSprite::SetPosition(x, y);
  if (m_pButton1 != nullptr) m_pButton1->SetPosition(x + m_ptButton1.x, y + m_ptButton1.y);
  if (m_pButton2 != nullptr) m_pButton2->SetPosition(x + m_ptButton2.x, y + m_ptButton2.y);
  LayoutCaption();
}

void CMessageBox::ShowParts(int show) {
  if (m_pButton1 != nullptr) m_pButton1->Show(show, 0);
  if (m_pButton2 != nullptr) m_pButton2->Show(show, 0);
  if (m_pCaption != nullptr) m_pCaption->Show(show, 0);
}

// Closing hides the buttons and caption before its animation starts. Opening reapplies the stored
// text and wrap width before laying out the caption.
void CMessageBox::Open(int open) {
  SetRepeatCount(1);
  SetMode(ANIM_ALL);
  if (open) {
    Show(1, 0);
    m_nState = MSGBOX_OPENING;
    SetDirection(0);
    if (m_pCaption != nullptr) {
      m_pCaption->SetText(m_strCaption);
      m_pCaption->SetWrapWidth(m_nWrap);
      LayoutCaption();
    }
  } else {
    ShowParts(0);
    m_nState = MSGBOX_CLOSING;
    SetDirection(1);
  }
  // A panel without frames has no animation to position.
  if (m_pFrameTable != nullptr) SetFrame(FirstFrame());
  Play(PLAY_PLAYING);
}

int CMessageBox::Update() {
  switch (m_nState) {
    case MSGBOX_SHOWN: {
      const auto active = [](const CButton* b) {
        return b != nullptr && (b->GetState() == BUTTON_HOVER || b->GetState() == BUTTON_PRESSED);
      };
      if (m_pCursor != nullptr) {
        m_pCursor->SetShape(CURSOR_DEFAULT);
        if (active(m_pButton1) || active(m_pButton2)) m_pCursor->SetShape(CURSOR_ACTIVE);
      }
      // At most one click is taken per update: when button 1 reports one, button 2's event is not
      // taken and waits for a later update.
      if (m_pButton1 != nullptr && m_pButton1->TakeEvent() == BUTTON_EVENT_CLICK) {
        m_nResult = 1;
      } else if (m_pButton2 != nullptr && m_pButton2->TakeEvent() == BUTTON_EVENT_CLICK) {
        m_nResult = 2;
      }
      break;
    }
    case MSGBOX_OPENING:
      // m_bFinished comes from the animation, so the parts appear only once the opening animation
      // has ended.
      if (m_bFinished) {
        ShowParts(1);
        m_nState = MSGBOX_SHOWN;
      }
      break;
    case MSGBOX_CLOSING:
      if (m_bFinished) {
        m_nState = MSGBOX_HIDDEN;
        Show(0, 0);
      }
      break;
    default: break;
  }
  return 1;
}

int CMessageBox::Draw(CPreDraw* pd) {
  if (!m_bVisible) return 1;
  // While shown, the last frame is set on every draw, which keeps the panel fully open.
  if (m_nState == MSGBOX_SHOWN && m_pFrameTable != nullptr) SetFrame(LastFrame());
  if (m_bShadow && m_pImage != nullptr) {
    m_pImage->SetSilhouetteColour(0);
    SetSilhouette(1);
    // The shadow is the panel drawn once as a silhouette in colour 0, 10 pixels right and down.
    // Because SetPosition is the overridden one, the buttons and caption move with it and are
    // moved back before the normal draw.
    SetPosition(m_ptPos.x + 10, m_ptPos.y + 10);
    CAnimSprite::Draw(pd);
    SetSilhouette(0);
    SetPosition(m_ptPos.x - 10, m_ptPos.y - 10);
  }
  CAnimSprite::Draw(pd);
  if (m_pCaption != nullptr) m_pCaption->Draw(pd);
  return 1;
}
