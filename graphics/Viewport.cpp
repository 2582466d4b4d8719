#include "graphics/Viewport.h"

#include "base/Numbers.h"
#include "graphics/Rotation.h"

namespace {

constexpr uint32_t kMirrorV = 0x4;
constexpr uint32_t kMirrorH = 0x8;

int ClampScroll(int value, uint32_t world, int view) {
  if (world < uint32_t(view)) return 0;
  const int64_t limit = int64_t(world) - view;
  if (value < 0) return 0;
  return value > limit ? int(limit) : value;
}

// Cuts the source span [lo, hi) like the destination span [dLo, dHi) was cut
// to [cLo, cHi); mirrored draws take the cut from the other end.
void CutSpan(int32_t& lo, int32_t& hi, int dLo, int dHi, int cLo, int cHi, bool mirrored) {
  const int oldLo = lo, oldHi = hi;
  const int srcSize = oldHi - oldLo, dstSize = dHi - dLo;
  int skip, keep;
  if (srcSize == dstSize) {
    skip = cLo - dLo;
    keep = cHi - cLo;
  } else {
    const float ratio = float(srcSize) / float(dstSize);
    skip = RoundHalfAway(float(cLo - dLo) * ratio);
    keep = RoundHalfAway(float(cHi - cLo) * ratio);
  }
  if (mirrored) {
    hi = oldHi - skip;
    lo = oldHi - skip - keep;
  } else {
    lo = oldLo + skip;
    hi = oldLo + skip + keep;
  }
}

}  // namespace

void CViewport::SetScrollX(int x) { m_scrollX = ClampScroll(x, m_worldWidth, m_viewWidth); }

void CViewport::SetScrollY(int y) { m_scrollY = ClampScroll(y, m_worldHeight, m_viewHeight); }

bool CViewport::Clip(RECT& src, RECT& dst, bool worldAnchored, uint32_t flags) const {
  if (worldAnchored) {
    dst.left -= m_scrollX;
    dst.right -= m_scrollX;
    dst.top -= m_scrollY;
    dst.bottom -= m_scrollY;
  }
  const RECT c = IntersectRects(dst, RECT{0, 0, m_viewWidth, m_viewHeight});
  if (IsRectEmpty(c)) return false;
  if (RectWidth(c) == RectWidth(dst) && RectHeight(c) == RectHeight(dst)) return true;
  // A span of equal size is cut by whole pixels; a scaled one by the ratio
  // (which for a ratio of 1 gives the same result).
  CutSpan(src.top, src.bottom, dst.top, dst.bottom, c.top, c.bottom, (flags & kMirrorV) != 0);
  CutSpan(src.left, src.right, dst.left, dst.right, c.left, c.right, (flags & kMirrorH) != 0);
  dst = c;
  return true;
}

bool CViewport::PointInView(int x, int y, bool worldAnchored) const {
  if (worldAnchored) {
    x -= m_scrollX;
    y -= m_scrollY;
  }
  return x >= 0 && y >= 0 && x < m_viewWidth && y < m_viewHeight;
}
