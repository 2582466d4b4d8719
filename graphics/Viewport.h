#pragma once
// The window of the logical screen onto the world: view size, world size and
// scroll position, and the clipping of every image draw against the view.
#include <cstdint>

#include "platform/Types.h"

class CViewport {
 public:
  CViewport() = default;
  virtual ~CViewport() = default;

  void SetScrollX(int x);
  void SetScrollY(int y);
  int GetScrollX() const { return m_scrollX; }
  int GetScrollY() const { return m_scrollY; }

  // Clips one draw: dst (moved to screen coordinates when world-anchored) is
  // cut to the view and src cut to match, honouring the mirror flags 0x4 and
  // 0x8 and scaling. False when nothing is visible.
  bool Clip(RECT& src, RECT& dst, bool worldAnchored, uint32_t flags) const;
  bool PointInView(int x, int y, bool worldAnchored) const;

  int m_viewWidth = 0;
  int m_viewHeight = 0;
  uint32_t m_worldWidth = 0;
  uint32_t m_worldHeight = 0;

 private:
  int m_scrollX = 0;
  int m_scrollY = 0;
};
