/*
 * Keeps an invisible hit rectangle at the position plus the anchor offset, with the set size.
 */
#include "objects/Hotspot.h"

CHotspot::CHotspot() : CSprite(RES_OBJECT, SUB_HOTSPOT) { Reset(); }

CHotspot::~CHotspot() = default;

void CHotspot::Reset() {
  m_size = Size(10, 10);
  Show(0, 0);
}

void CHotspot::UpdateRect() {
  m_rcHot.left = m_ptPos.x + m_ptAnchor.x;
  m_rcHot.top = m_ptPos.y + m_ptAnchor.y;
  m_rcHot.right = m_rcHot.left + m_size.cx;
  m_rcHot.bottom = m_rcHot.top + m_size.cy;
}

void CHotspot::SetSize(int cx, int cy) {
  m_size = Size(cx, cy);
  UpdateRect();
}

int CHotspot::HitTest(int x, int y, int) {
  UpdateRect();
  // Right and bottom are exclusive: a 10 by 10 spot at (0, 0) hits x and y 0..9.
  return m_rcHot.left <= x && x < m_rcHot.right && m_rcHot.top <= y && y < m_rcHot.bottom ? 1 : 0;
}

int CHotspot::Draw(CPreDraw*) { return 1; }
