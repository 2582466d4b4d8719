/*
 * Turns pointer codes into a state and a pending event, and the state into a frame. OnPointer
 * moves among normal, hover and pressed, or for a toggle flips between pressed and normal on each
 * release. The owner collects the event with TakeEvent, and Draw runs Update to show the frame of
 * the current state.
 */
#include "objects/Button.h"

#include "objects/PointerCode.h"

CButton::CButton() : CSprite(RES_OBJECT, SUB_BUTTON) { Reset(); }

CButton::~CButton() = default;

void CButton::Reset() {
  m_nFrameNormal = 1;
  m_nFramePressed = 3;
  m_nFrameHover = 2;
  m_nFrameDisabled = 4;
  m_nState = BUTTON_NORMAL;
  m_bToggle = 0;
  m_bEnabled = 1;
  m_nEvent = BUTTON_EVENT_NONE;
  m_bWorldSpace = 0;
}

void CButton::SetState(int state) {
  if (state == m_nState) return;
  m_nState = state;
  MarkChanged();
}

void CButton::SetFrames(int normal, int hover, int pressed, int disabled) {
  if (normal != m_nFrameNormal || hover != m_nFrameHover || pressed != m_nFramePressed ||
      disabled != m_nFrameDisabled) {
    MarkChanged();
  }
  m_nFrameNormal = normal;
  m_nFrameHover = hover;
  m_nFramePressed = pressed;
  m_nFrameDisabled = disabled;
}

// Only one event is held; an unread one is overwritten by the next.
int CButton::TakeEvent() {
  const int event = m_nEvent;
  m_nEvent = BUTTON_EVENT_NONE;
  return event;
}

int CButton::OnPointer(int code, int x, int y) {
  if (m_nState == BUTTON_DISABLED || !m_bEnabled) return 1;
  int state = m_nState;
  if (HitTest(x, y, 1)) {
    if (IsMoveCode(code)) {
      if (m_bToggle) return 1;
      if (m_nState != BUTTON_HOVER) m_nEvent = BUTTON_EVENT_ENTER;
      state = BUTTON_HOVER;
    } else if (IsDownCode(code)) {
      if (m_bToggle) return 1;
      state = BUTTON_PRESSED;
    } else if (IsUpCode(code) || IsDoubleCode(code)) {
      if (m_bToggle) {
        m_nEvent = BUTTON_EVENT_CLICK;
        SetState(m_nState != BUTTON_PRESSED ? BUTTON_PRESSED : BUTTON_NORMAL);
        return 1;
      }
      // A click needs both the press and the release on the button; moving off while pressed
      // returns to normal with no event.
      if (m_nState == BUTTON_PRESSED) m_nEvent = BUTTON_EVENT_CLICK;
      state = BUTTON_HOVER;
    } else {
      return 1;
    }
  } else {
    if (m_bToggle) return 1;
    if (m_nState == BUTTON_HOVER) m_nEvent = BUTTON_EVENT_LEAVE;
    state = BUTTON_NORMAL;
  }
  SetState(state);
  return 1;
}

int CButton::Update() {
  if (!m_bEnabled) return 1;
  static_assert(BUTTON_NORMAL == 0 && BUTTON_DISABLED == 3);
  // Indexed by state value, so the order is normal, pressed, hover, disabled, unlike the
  // parameters of SetFrames.
  const int frames[4] = {m_nFrameNormal, m_nFramePressed, m_nFrameHover, m_nFrameDisabled};
  if (m_nState >= BUTTON_NORMAL && m_nState <= BUTTON_DISABLED) SetFrame(frames[m_nState]);
  return 1;
}

int CButton::Draw(CPreDraw* pd) {
  Update();
  return CSprite::Draw(pd);
}
