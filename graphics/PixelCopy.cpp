/*
 * Copies 16-bit pixels between buffers, either by rows or through CopyTurned, which walks the
 * source and asks a placing lambda where each pixel lands. Both paths return at once when either
 * buffer has no pixels.
 */
#include "graphics/PixelCopy.h"

#include <cstring>

#include "graphics/PixelBuffer.h"

namespace {

inline uint16_t* Pixel(const CPixelBuffer& b, uint32_t x, uint32_t y) {
  return reinterpret_cast<uint16_t*>(b.GetRow(y)) + x;
}

// Visits every source pixel with its destination position.
template <typename Place>
void CopyTurned(const CPixelBuffer& src, CPixelBuffer& dst, Place place) {
  if (src.GetPixels() == nullptr || dst.GetPixels() == nullptr) return;
  const uint32_t w = src.GetWidth(), h = src.GetHeight();
  for (uint32_t y = 0; y < h; ++y) {
    const uint16_t* row = Pixel(src, 0, y);
    for (uint32_t x = 0; x < w; ++x) {
      uint32_t dx, dy;
      place(x, y, w, h, dx, dy);
      *Pixel(dst, dx, dy) = row[x];
    }
  }
}

}  // namespace

void CopyPixels(const CPixelBuffer& src, CPixelBuffer& dst) {
  if (src.GetPixels() == nullptr || dst.GetPixels() == nullptr) return;
  // Equal pitches allow one block copy that includes the row padding; otherwise only width × 2
  // bytes of each row are copied.
  if (src.GetPitch() == dst.GetPitch()) {
    std::memcpy(dst.GetPixels(), src.GetPixels(), size_t(src.GetPitch()) * src.GetHeight());
    return;
  }
  for (uint32_t y = 0; y < src.GetHeight(); ++y) {
    std::memcpy(dst.GetRow(y), src.GetRow(y), size_t(src.GetWidth()) * 2);
  }
}

void CopyRotateCW(const CPixelBuffer& src, CPixelBuffer& dst) {
  CopyTurned(src, dst,
             [](uint32_t x, uint32_t y, uint32_t, uint32_t h, uint32_t& dx, uint32_t& dy) {
               // For a 4 × 3 source (h = 3), (0, 0) lands at (2, 0) and (3, 2) lands at (0, 3), so
               // the destination needs width 3 and height 4.
               dx = h - 1 - y;
               dy = x;
             });
}

void CopyRotateCCW(const CPixelBuffer& src, CPixelBuffer& dst) {
  CopyTurned(src, dst,
             [](uint32_t x, uint32_t y, uint32_t w, uint32_t, uint32_t& dx, uint32_t& dy) {
               dx = y;
               dy = w - 1 - x;
             });
}

void CopyRotate180(const CPixelBuffer& src, CPixelBuffer& dst) {
  CopyTurned(src, dst,
             [](uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t& dx, uint32_t& dy) {
               dx = w - 1 - x;
               dy = h - 1 - y;
             });
}
