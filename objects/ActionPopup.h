#pragma once
// The popup of three verb options opened by a long press on an object. It
// reports which option lies under the pen and which one was tapped.
#include "objects/Sprite.h"

// Result of the popup: 1-3 the pen was lifted on option 1-3; 4-6 the pen is
// over option 1-3.
enum PopupResult : int32_t {
  POPUP_NONE = 0,
  POPUP_TAKE_FIRST = 1,
  POPUP_OVER_FIRST = 4,
};

class CActionPopup : public CSprite {
 public:
  CActionPopup();
  ~CActionPopup() override;

  int OnPointer(int code, int x, int y) override;
  int Update() override;
  int Draw(CPreDraw* pd) override;

  void Reset();
  int TakeResult(int clear);
  // Which option lies under (x, y), by the options' rectangles.
  int HitOption(int x, int y);
  // Moves the popup so that its base picture lies inside the screen's
  // margins; returns the move.
  Point KeepOnScreen(CPreDraw* pd);

  int32_t m_nHover = 0;
  int32_t m_nResult = POPUP_NONE;
};
