#pragma once
// An invisible rectangle that rooms place over things painted into the
// background so that the pen can hit them. It answers hits whether shown or
// hidden; rooms switch it by registering it as interactive or not.
#include "objects/Sprite.h"

class CHotspot : public CSprite {
 public:
  CHotspot();
  ~CHotspot() override;

  int HitTest(int x, int y, int exact) override;
  int Draw(CPreDraw* pd) override;

  void Reset();
  // The hit rectangle from the position, the anchor (an offset) and the size.
  void UpdateRect();
  void SetSize(int cx, int cy);

  RECT m_rcHot;
  Size m_size{10, 10};
};
