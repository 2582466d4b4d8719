#pragma once
// Raster operations: the copies, fills and clears of the canvas on 16-bit
// buffers, in physical coordinates. The game uses one, the plain copy.
#include <cstdint>

#include "platform/Types.h"

class CPixelBuffer;

// For destination pixel (X, Y) the source pixel is (u >> 16, v >> 16) with
// u = xx X' + xy Y' + tx and v = yx X' + yy Y' + ty, X' = 64 X + 32 and
// Y' = 64 Y + 32, u and v unsigned.
struct AffineTransform {
  int32_t xx = 0;
  int32_t yx = 0;
  int32_t xy = 0;
  int32_t yy = 0;
  int32_t tx = 0;
  int32_t ty = 0;
};

class CRasterOp {
 public:
  virtual ~CRasterOp() = default;
  // flags: bit 0 rows bottom-up, bit 1 rows right to left.
  virtual void Blit(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src, const RECT& srcRect,
                    uint32_t flags) = 0;
  virtual void BlitKeyed(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src,
                         const RECT& srcRect, uint16_t key, uint32_t flags) = 0;
  virtual void BlitAffine(CPixelBuffer& dst, const RECT& dstRect, const AffineTransform& transform,
                          const CPixelBuffer& src) = 0;
  virtual void BlitAffineKeyed(CPixelBuffer& dst, const RECT& dstRect,
                               const AffineTransform& transform, const CPixelBuffer& src,
                               uint16_t key) = 0;
  virtual void Clear(CPixelBuffer& dst, uint16_t colour) = 0;
  virtual void FillRect(CPixelBuffer& dst, const RECT& rect, uint16_t colour) = 0;
};

// Writes the source pixel or the colour unchanged.
class CRasterOpCopy final : public CRasterOp {
 public:
  constexpr CRasterOpCopy() = default;
  void Blit(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src, const RECT& srcRect,
            uint32_t flags) override;
  void BlitKeyed(CPixelBuffer& dst, POINT dstPoint, const CPixelBuffer& src, const RECT& srcRect,
                 uint16_t key, uint32_t flags) override;
  void BlitAffine(CPixelBuffer& dst, const RECT& dstRect, const AffineTransform& transform,
                  const CPixelBuffer& src) override;
  void BlitAffineKeyed(CPixelBuffer& dst, const RECT& dstRect, const AffineTransform& transform,
                       const CPixelBuffer& src, uint16_t key) override;
  void Clear(CPixelBuffer& dst, uint16_t colour) override;
  void FillRect(CPixelBuffer& dst, const RECT& rect, uint16_t colour) override;
};

extern CRasterOpCopy DefaultRasterOp;
