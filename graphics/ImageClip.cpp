#include "graphics/ImageClip.h"

#include <algorithm>

#include "graphics/Rotation.h"

namespace {

// Cuts [lo, hi) to [0, size) and the destination span by the same amounts.
void CutSpan(int32_t& lo, int32_t& hi, int32_t& dLo, int32_t& dHi, int size, bool mirrored) {
  const int before = std::max(0, -lo), after = std::max(0, hi - size);
  lo += before;
  hi -= after;
  if (mirrored) {
    dHi -= before;
    dLo += after;
  } else {
    dLo += before;
    dHi -= after;
  }
}

// Keeps at most `size` of [lo, hi), from lo or, mirrored, from hi.
void KeepSpan(int32_t& lo, int32_t& hi, int size, bool mirrored) {
  if (hi - lo <= size) return;
  if (mirrored) {
    lo = hi - size;
  } else {
    hi = lo + size;
  }
}

}  // namespace

bool ClipSourceToImage(RECT& src, RECT& dst, int width, int height, uint32_t flags) {
  const bool unscaled = RectWidth(src) == RectWidth(dst) && RectHeight(src) == RectHeight(dst);
  if (unscaled) {
    CutSpan(src.left, src.right, dst.left, dst.right, width, (flags & 0x8) != 0);
    CutSpan(src.top, src.bottom, dst.top, dst.bottom, height, (flags & 0x4) != 0);
  } else {
    src = IntersectRects(src, RECT{0, 0, width, height});
  }
  return !IsRectEmpty(src) && !IsRectEmpty(dst);
}

void FitSourceToDestination(RECT& src, const RECT& dst, uint32_t flags) {
  KeepSpan(src.left, src.right, RectWidth(dst), (flags & 0x8) != 0);
  KeepSpan(src.top, src.bottom, RectHeight(dst), (flags & 0x4) != 0);
}
