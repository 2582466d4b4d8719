#pragma once
// Turning logical points and rectangles into the physical layout of a buffer
// that holds a logical W x H picture turned by r quarter turns.
#include "platform/Types.h"

inline POINT RotatePoint(POINT p, int r, int w, int h) {
  switch (r) {
    case 1: return POINT{h - 1 - p.y, p.x};
    case 2: return POINT{w - 1 - p.x, h - 1 - p.y};
    case 3: return POINT{p.y, w - 1 - p.x};
    default: return p;
  }
}

inline RECT RotateRect(const RECT& rc, int r, int w, int h) {
  switch (r) {
    case 1: return RECT{h - rc.bottom, rc.left, h - rc.top, rc.right};
    case 2: return RECT{w - rc.right, h - rc.bottom, w - rc.left, h - rc.top};
    case 3: return RECT{rc.top, w - rc.right, rc.bottom, w - rc.left};
    default: return rc;
  }
}

inline bool IsRectEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }
inline int RectWidth(const RECT& rc) { return rc.right - rc.left; }
inline int RectHeight(const RECT& rc) { return rc.bottom - rc.top; }

// The common part of two rectangles; empty (all zero) when they do not meet.
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT c{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  return IsRectEmpty(c) ? RECT{} : c;
}

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
