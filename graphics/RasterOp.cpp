/*
 * Straight and keyed blits go to SpriteBlit with arguments built by CopyArgs. Affine blits walk
 * the destination rectangle in fixed point and read the source pixel each position maps to. Fills
 * write each row of the rectangle. DefaultRasterOp is the shared instance.
 */
#include "graphics/RasterOp.h"

#include <algorithm>
#include <cstring>

#include "graphics/PixelBuffer.h"
#include "graphics/SpriteBlit.h"

CRasterOpCopy DefaultRasterOp;

namespace {

SpriteBlitArgs CopyArgs(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src,
                        const RECT& srcRect, uint32_t flags) {
  SpriteBlitArgs a;
  a.dst = dst.GetPixels();
  a.dstPitch = int(dst.GetPitch());
  // Only the destination origin is set here, as an empty rectangle at dstPoint.
  a.dstRect = RECT{dstPoint.x, dstPoint.y, dstPoint.x, dstPoint.y};
  a.src = src.GetPixels();
  a.srcPitch = int(src.GetPitch());
  a.srcRect = srcRect;
  // Only the two flip bits pass on; every other flag bit is dropped.
  a.flips = flags & (BLIT_FLIP_V | BLIT_FLIP_H);
  return a;
}

template <bool kKeyed>
void Affine(CPixelBuffer& dst, const RECT& r, const AffineTransform& t, const CPixelBuffer& src,
            uint16_t key) {
  if (dst.GetPixels() == nullptr || src.GetPixels() == nullptr) return;
  const uint32_t sw = src.GetWidth(), sh = src.GetHeight();
  // Unsigned arithmetic: the accumulators wrap like the transform says.
  const uint32_t dxu = uint32_t(t.xx) * 64u, dxv = uint32_t(t.yx) * 64u;
  const uint32_t dyu = uint32_t(t.xy) * 64u, dyv = uint32_t(t.yy) * 64u;
  // X' and Y' are pixel centres in 1/64 units. With xx = yy = 1024 and no translation, u = 65536 X
  // + 32768, so u >> 16 = X and each pixel maps one to one; with xx = 512, each source pixel is
  // shown twice.
  const uint32_t x0 = uint32_t(r.left) * 64u + 32u, y0 = uint32_t(r.top) * 64u + 32u;
  uint32_t rowU = uint32_t(t.xx) * x0 + uint32_t(t.xy) * y0 + uint32_t(t.tx);
  uint32_t rowV = uint32_t(t.yx) * x0 + uint32_t(t.yy) * y0 + uint32_t(t.ty);
  for (int y = r.top; y < r.bottom; ++y, rowU += dyu, rowV += dyv) {
    auto* d = reinterpret_cast<uint16_t*>(dst.GetRow(uint32_t(y)));
    uint32_t u = rowU, v = rowV;
    for (int x = r.left; x < r.right; ++x, u += dxu, v += dxv) {
      const uint32_t sx = u >> 16, sy = v >> 16;
      // A coordinate before the source's origin wraps to a large unsigned value, so this single
      // test skips both sides.
      if (sx >= sw || sy >= sh) continue;
      const uint16_t p = reinterpret_cast<const uint16_t*>(src.GetRow(sy))[sx];
      if (kKeyed && p == key) continue;
      d[x] = p;
    }
  }
}

}  // namespace

void CRasterOpCopy::Blit(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src,
                         const RECT& srcRect, uint32_t flags) {
  SpriteBlit(SpriteBlitKind{}, CopyArgs(dst, dstPoint, src, srcRect, flags));
}

void CRasterOpCopy::BlitKeyed(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src,
                              const RECT& srcRect, uint16_t key, uint32_t flags) {
  SpriteBlitArgs a = CopyArgs(dst, dstPoint, src, srcRect, flags);
  a.key = key;
  SpriteBlitKind kind;
  kind.keyed = true;
  SpriteBlit(kind, a);
}

void CRasterOpCopy::BlitAffine(CPixelBuffer& dst, const RECT& dstRect,
                               const AffineTransform& transform, const CPixelBuffer& src) {
  Affine<false>(dst, dstRect, transform, src, 0);
}

void CRasterOpCopy::BlitAffineKeyed(CPixelBuffer& dst, const RECT& dstRect,
                                    const AffineTransform& transform, const CPixelBuffer& src,
                                    uint16_t key) {
  Affine<true>(dst, dstRect, transform, src, key);
}

void CRasterOpCopy::Clear(CPixelBuffer& dst, uint16_t colour) {
  FillRect(dst, RECT{0, 0, int32_t(dst.GetWidth()), int32_t(dst.GetHeight())}, colour);
}

void CRasterOpCopy::FillRect(CPixelBuffer& dst, const RECT& rect, uint16_t colour) {
  if (dst.GetPixels() == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
  const size_t count = size_t(rect.right - rect.left);
  for (int y = rect.top; y < rect.bottom; ++y) {
    auto* d = reinterpret_cast<uint16_t*>(dst.GetRow(uint32_t(y))) + rect.left;
    // When both bytes match, as in 0x0000 or 0xFFFF, a byte fill writes the same 16-bit values.
    if ((colour >> 8) == (colour & 0xFF)) {
      std::memset(d, colour & 0xFF, count * 2);
    } else {
      std::fill_n(d, count, colour);
    }
  }
}
