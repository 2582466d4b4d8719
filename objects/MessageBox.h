#pragma once
// A modal panel with an opening and closing animation, two buttons, a
// centred caption and an optional drop shadow.
#include <string>

#include "objects/AnimSprite.h"

class CButton;
class CCursor;
class CTextLabel;

enum MessageBoxState : int32_t {
  MSGBOX_HIDDEN = 0,
  MSGBOX_SHOWN = 1,
  MSGBOX_OPENING = 2,
  MSGBOX_CLOSING = 3,
};

class CMessageBox : public CAnimSprite {
 public:
  CMessageBox();
  ~CMessageBox() override;

  int Update() override;
  void SetPosition(int x, int y) override;
  int Draw(CPreDraw* pd) override;
  // Slot 26.
  virtual void Open(int open);

  void Reset();
  void AttachButton1(CButton* button, int dx, int dy);
  void AttachButton2(CButton* button, int dx, int dy);
  CButton* GetButton1() const { return m_pButton1; }
  CButton* GetButton2() const { return m_pButton2; }
  int TakeResult(int clear);
  int GetState() const { return m_nState; }
  // State 0 hides the box at once, without its closing animation.
  void SetState(int state);
  void SetText(const std::u16string& text);
  void SetWrapWidth(int chars);
  void SetCaptionY(int y);
  void SetShadow(int on) { m_bShadow = on; }
  void SetButtonsEnabled(int on);
  void LayoutCaption();

  CButton* m_pButton1 = nullptr;
  CButton* m_pButton2 = nullptr;
  CTextLabel* m_pCaption = nullptr;
  CCursor* m_pCursor = nullptr;
  Point m_ptButton1;
  Point m_ptButton2;
  int32_t m_nCaptionY = 0;
  int32_t m_nState = MSGBOX_HIDDEN;
  int32_t m_nResult = 0;
  int32_t m_bShadow = 0;
  std::u16string m_strCaption;
  int32_t m_nWrap = 30;
  int32_t m_bButtonsEnabled = 1;

 private:
  void AttachButton(CButton*& slot, Point& offset, CButton* button, int dx, int dy);
  // Shows or hides both buttons and the caption.
  void ShowParts(int show);
};
