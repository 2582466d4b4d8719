#pragma once
// A four-state push button or check box whose states are frames of its image.
#include "objects/Sprite.h"

enum ButtonState : int32_t {
  BUTTON_NORMAL = 0,
  BUTTON_PRESSED = 1,
  BUTTON_HOVER = 2,
  BUTTON_DISABLED = 3,
};

// What a button reports to its owner.
enum ButtonEvent : int32_t {
  BUTTON_EVENT_NONE = 0,
  BUTTON_EVENT_CLICK = 1,
  BUTTON_EVENT_ENTER = 3,
  BUTTON_EVENT_LEAVE = 4,
};

class CButton : public CSprite {
 public:
  CButton();
  ~CButton() override;

  int OnPointer(int code, int x, int y) override;
  int Update() override;
  int Draw(CPreDraw* pd) override;

  void Reset();
  void SetState(int state);
  int GetState() const { return m_nState; }
  void SetFrames(int normal, int hover, int pressed, int disabled);
  int TakeEvent();
  void SetToggle(int on) { m_bToggle = on; }
  void SetEnabled(int on) { m_bEnabled = on; }
  int IsEnabled() const { return m_bEnabled; }

  int32_t m_nFrameNormal = 1;
  int32_t m_nFramePressed = 3;
  int32_t m_nFrameHover = 2;
  int32_t m_nFrameDisabled = 4;
  int32_t m_nState = BUTTON_NORMAL;
  int32_t m_bToggle = 0;
  int32_t m_bEnabled = 1;
  int32_t m_nEvent = BUTTON_EVENT_NONE;
};
