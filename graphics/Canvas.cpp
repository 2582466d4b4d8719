/*
 * Draws images, fills and stretched surfaces into the pixel buffer of a target surface. Callers
 * give rectangles in logical coordinates; they are turned into the target's physical rotation on
 * the way. The canvas keeps a 256-entry copy of the current palette, plain or shaded, and caches
 * the inputs of the shaded copy. SetTarget resets the clip rectangle. Each Draw method fills a
 * Draw record and passes it to Run, which rotates the source, destination and mask rectangles and
 * hands the result to SpriteBlit. Fills and stretches go through the raster op instead. A target
 * must be attached before drawing, or every call does nothing.
 */
#include "graphics/Canvas.h"

#include <algorithm>
#include <cstring>

#include "base/Numbers.h"
#include "graphics/PixelBuffer.h"
#include "graphics/RasterOp.h"
#include "graphics/SpriteBlit.h"
#include "graphics/Surface.h"

namespace {

constexpr int kPaletteEntries = 256;

// Left-right in logical space is up-down in physical space on turned
// targets.
uint32_t FlipsFor(uint32_t flags, int rotation) {
  const uint32_t v = flags & CANVAS_FLIP_V, h = flags & CANVAS_FLIP_H;
  // On turned targets the two flip bits trade places; the shifts require CANVAS_FLIP_H to be the
  // bit just above CANVAS_FLIP_V.
  if (rotation == 1 || rotation == 3) return (v << 1) | (h >> 1);
  return v | h;
}

}  // namespace

// One draw request, shared by all the image and silhouette calls; its rectangles and points are
// logical, and the calls that give no spans leave them null.
struct CCanvas::Draw {
  const CPixelBuffer* image;
  int width;
  int height;
  const RECT* src;
  const RECT* dst;
  // Even with an origin, the mask applies only while a priority mask is set.
  const POINT* maskOrigin;  // null: unmasked
  bool scaled;
  int32_t key;
  uint32_t flags;
  BlitWrite write;
  uint16_t colour;
  const RowSpan* spans = nullptr;
};

CCanvas::CCanvas()
    : m_pRasterOp(&DefaultRasterOp), m_pOwnPalette(new uint16_t[kPaletteEntries]()) {}

CCanvas::~CCanvas() { delete[] m_pOwnPalette; }

void CCanvas::Attach(CSurface* target, int rotation) {
  m_rotation = rotation;
  SetTarget(target);
}

CSurface* CCanvas::SetTarget(CSurface* surface) {
  CSurface* previous = m_pTarget;
  m_pTarget = surface;
  // The clip becomes the whole new surface, or empty (no clipping) without one; the previous
  // target is returned so a caller can restore it.
  m_clip = surface != nullptr ? RECT{0, 0, surface->GetWidth(), surface->GetHeight()} : RECT{};
  return previous;
}

CPixelBuffer* CCanvas::TargetBuffer() const {
  CPixelBuffer* buffer = m_pTarget != nullptr ? m_pTarget->GetBuffer() : nullptr;
  return buffer != nullptr && buffer->GetPixels() != nullptr ? buffer : nullptr;
}

RECT CCanvas::RotateRect(const RECT& rect) const {
  if (m_pTarget == nullptr) return rect;
  return ::RotateRect(rect, m_rotation, m_pTarget->GetWidth(), m_pTarget->GetHeight());
}

POINT CCanvas::RotatePoint(POINT point) const {
  if (m_pTarget == nullptr) return point;
  return ::RotatePoint(point, m_rotation, m_pTarget->GetWidth(), m_pTarget->GetHeight());
}

void CCanvas::SetPalette(const uint16_t* entries, uint32_t byteSize, int32_t key, uint32_t flags) {
  // A null palette counts as empty, and at most 256 entries (512 bytes) are taken.
  byteSize = std::min<uint32_t>(entries != nullptr ? byteSize : 0, kPaletteEntries * 2);
  if ((flags & (CANVAS_DARKEN | CANVAS_LIGHTEN)) != 0) {
    ShadedFrom& from = m_shadedFrom;
    const bool darken = (flags & CANVAS_DARKEN) != 0;
    // The shaded copy is rebuilt only when its entries, key, direction or level differ from the
    // last build; the entries are compared byte for byte.
    const bool same = from.valid && from.byteSize == byteSize && from.key == key &&
                      from.darken == darken && from.level == m_shadeLevel &&
                      (byteSize == 0 || std::memcmp(from.entries.data(), entries, byteSize) == 0);
    if (!same) {
      BuildShadedPalette(entries, byteSize, key, flags);
      from.valid = true;
      if (byteSize != 0) std::memcpy(from.entries.data(), entries, byteSize);
      from.byteSize = byteSize;
      from.key = key;
      from.darken = darken;
      from.level = m_shadeLevel;
    }
  } else {
    // Copied, so that indices past a short palette read black rather than
    // whatever follows it.
    std::fill_n(m_pOwnPalette, kPaletteEntries, uint16_t(0));
    if (byteSize != 0) std::memcpy(m_pOwnPalette, entries, byteSize);
    // The plain copy overwrote the shaded one, so the cache must not match the next shaded
    // request.
    m_shadedFrom.valid = false;
  }
  m_pPalette = m_pOwnPalette;
}

void CCanvas::BuildShadedPalette(const uint16_t* entries, uint32_t byteSize, int32_t key,
                                 uint32_t flags) {
  const double f = m_shadeLevel * 0.01;
  // The shade is a percentage of each channel's full range: level 50 gives 16 steps on red and
  // blue and 32 on green.
  const int dRB = RoundHalfAway(f * 32), dG = RoundHalfAway(f * 64);
  const bool darken = (flags & CANVAS_DARKEN) != 0;
  std::fill_n(m_pOwnPalette, kPaletteEntries, uint16_t(0));
  // Shaded either way and then chosen, so that the loop has no branch and
  // goes several entries a step.
  const int keyEntry = key >= 0 ? int(uint16_t(key)) : -1;
  const int signRB = darken ? -dRB : dRB, signG = darken ? -dG : dG;
  // Entries past the palette's length stay black, and an odd trailing byte is ignored.
  for (uint32_t i = 0; i < byteSize / 2; ++i) {
    const uint16_t c = entries[i];
    const int r = std::clamp((c >> 11) + signRB, 0, 31);
    const int g = std::clamp(((c >> 5) & 0x3F) + signG, 0, 63);
    const int b = std::clamp((c & 0x1F) + signRB, 0, 31);
    m_pOwnPalette[i] = c == keyEntry ? c : uint16_t(r << 11 | g << 5 | b);
  }
}

// Takes effect at the next shaded SetPalette, because the cache compares the level.
void CCanvas::SetShadeLevel(int level) { m_shadeLevel = std::clamp(level, 0, 100); }

void CCanvas::SetPriorityMask(const CPixelBuffer* mask, int width, int height) {
  // Only the pointer is kept; the canvas never frees the mask. Width and height are the mask's
  // logical size, used to turn mask rectangles.
  m_pMask = mask;
  m_maskWidth = width;
  m_maskHeight = height;
}

void CCanvas::Clear(uint16_t colour) {
  // Clears the whole buffer and ignores the clip.
  if (CPixelBuffer* target = TargetBuffer()) m_pRasterOp->Clear(*target, colour);
}

void CCanvas::FillRect(const RECT& rect, uint16_t colour) {
  CPixelBuffer* target = TargetBuffer();
  if (target == nullptr) return;
  // An empty clip means no clipping; the intersection is done in logical space, before the
  // rotation.
  const RECT r = IsRectEmpty(m_clip) ? rect : IntersectRects(rect, m_clip);
  if (IsRectEmpty(r)) return;
  m_pRasterOp->FillRect(*target, RotateRect(r), colour);
}

void CCanvas::Run(const Draw& d) {
  CPixelBuffer* target = TargetBuffer();
  if (target == nullptr || d.image == nullptr || d.image->GetPixels() == nullptr ||
      d.src == nullptr || d.dst == nullptr) {
    return;
  }
  const RECT src = *d.src;
  RECT dst = *d.dst;
  if (!d.scaled) {
    // Unscaled draws keep only the destination's top-left corner; its size is the source's.
    dst.right = dst.left + RectWidth(src);
    dst.bottom = dst.top + RectHeight(src);
  }
  SpriteBlitArgs a;
  a.dst = target->GetPixels();
  a.dstPitch = int(target->GetPitch());
  // The source is turned within the image's logical size, not the target's.
  a.srcRect = ::RotateRect(src, m_rotation, d.width, d.height);
  a.dstRect = RotateRect(dst);
  a.src = d.image->GetPixels();
  a.srcPitch = int(d.image->GetPitch());
  a.flips = FlipsFor(d.flags, m_rotation);
  a.key = d.key;
  a.palette = m_pPalette;
  a.colour = d.colour;
  // Spans describe 16-bit pixels, never palette indices.
  a.spans = (d.flags & CANVAS_PALETTE) != 0 ? nullptr : d.spans;
  if (d.scaled) {
    // The last row and column of the image are never sampled.
    const bool turned = m_rotation == 1 || m_rotation == 3;
    // Physical image sizes: on a turned target, width and height trade places.
    const int pw = turned ? d.height : d.width, ph = turned ? d.width : d.height;
    RECT& s = a.srcRect;
    s.left = std::max(s.left, 0);
    s.top = std::max(s.top, 0);
    if (s.right >= pw - 1) s.right = pw - 1;
    if (s.bottom >= ph - 1) s.bottom = ph - 1;
  }
  SpriteBlitKind kind;
  kind.palette = (d.flags & CANVAS_PALETTE) != 0;
  kind.keyed = d.key >= 0;
  kind.scaled = d.scaled;
  kind.write = d.write;
  if (d.maskOrigin != nullptr && m_pMask != nullptr) {
    // The mask window has the destination's size at the given origin, in the mask's logical space;
    // its turned top-left corner is the physical origin.
    const RECT m{d.maskOrigin->x, d.maskOrigin->y, d.maskOrigin->x + RectWidth(dst),
                 d.maskOrigin->y + RectHeight(dst)};
    const RECT turned = ::RotateRect(m, m_rotation, m_maskWidth, m_maskHeight);
    kind.masked = true;
    a.mask.pixels = m_pMask->GetPixels();
    a.mask.width = int(m_pMask->GetWidth());
    a.mask.height = int(m_pMask->GetHeight());
    a.mask.pitch = int(m_pMask->GetPitch());
    a.mask.origin = POINT{turned.left, turned.top};
    // Bits 24 and up of the flags name the mask layers.
    a.mask.layers = uint8_t((d.flags & CANVAS_LAYERS) >> 24);
  }
  SpriteBlit(kind, a);
}

void CCanvas::DrawImage(const CPixelBuffer* image, int width, int height, const RECT* src,
                        const RECT* dst, int32_t key, uint32_t flags, const RowSpan* spans) {
  Run(Draw{image, width, height, src, dst, nullptr, false, key, flags, BlitWrite::kCopy, 0, spans});
}

void CCanvas::DrawImageMasked(const CPixelBuffer* image, int width, int height, const RECT* src,
                              const RECT* dst, POINT maskOrigin, int32_t key, uint32_t flags,
                              const RowSpan* spans) {
  Run(Draw{image, width, height, src, dst, &maskOrigin, false, key, flags, BlitWrite::kCopy, 0,
           spans});
}

void CCanvas::DrawImageScaled(const CPixelBuffer* image, int width, int height, const RECT* src,
                              const RECT* dst, int32_t key, uint32_t flags) {
  Run(Draw{image, width, height, src, dst, nullptr, true, key, flags, BlitWrite::kCopy, 0});
}

void CCanvas::DrawImageScaledMasked(const CPixelBuffer* image, int width, int height,
                                    const RECT* src, const RECT* dst, POINT maskOrigin, int32_t key,
                                    uint32_t flags) {
  Run(Draw{image, width, height, src, dst, &maskOrigin, true, key, flags, BlitWrite::kCopy, 0});
}

void CCanvas::DrawSilhouette(const CPixelBuffer* image, int width, int height, const RECT* src,
                             const RECT* dst, uint16_t colour, int32_t key, uint32_t flags) {
  // Without a key there is no shape to fill, so nothing is drawn.
  if (key < 0) return;
  const BlitWrite write = (flags & CANVAS_RECOLOUR) != 0 ? BlitWrite::kRecolour : BlitWrite::kFill;
  // The layer bits are cleared from the flags, and the silhouette is drawn without a mask.
  Run(Draw{image, width, height, src, dst, nullptr, false, key, flags & ~CANVAS_LAYERS, write,
           colour});
}

void CCanvas::DrawStretched(const RECT* dst, CSurface* source, const RECT* src) {
  CPixelBuffer* target = TargetBuffer();
  if (target == nullptr || dst == nullptr || source == nullptr || source->GetBuffer() == nullptr) {
    return;
  }
  const RECT whole{0, 0, source->GetWidth(), source->GetHeight()};
  const RECT s = ::RotateRect(src != nullptr ? *src : whole, m_rotation, source->GetWidth(),
                              source->GetHeight());
  RECT d = RotateRect(*dst);
  if (IsRectEmpty(s) || IsRectEmpty(d)) return;
  AffineTransform t;
  // Steps in 1/1024 pixel per destination pixel: 320 source columns over 640 destination columns
  // give 512, half a pixel.
  t.xx = int32_t(uint32_t(RectWidth(s)) * 1024u / uint32_t(RectWidth(d)));
  t.yy = int32_t(uint32_t(RectHeight(s)) * 1024u / uint32_t(RectHeight(d)));
  // The offsets carry a further factor of 64, which puts them in 1/65536 pixel: s.left 0, d.left
  // 10 and xx 512 give (0 - 5120) × 64 = -327680, that is -5 pixels.
  t.tx = (s.left * 1024 - d.left * t.xx) * 64;
  t.ty = (s.top * 1024 - d.top * t.yy) * 64;
  // Clipped only after the transform is built from the full destination, so cutting pixels off
  // does not move the source positions the rest sample.
  if (!IsRectEmpty(m_clip)) d = IntersectRects(d, RotateRect(m_clip));
  if (IsRectEmpty(d)) return;
  // A negative colour key on the source means an unkeyed stretch.
  if (source->GetColourKey() < 0) {
    m_pRasterOp->BlitAffine(*target, d, t, *source->GetBuffer());
  } else {
    m_pRasterOp->BlitAffineKeyed(*target, d, t, *source->GetBuffer(),
                                 uint16_t(source->GetColourKey()));
  }
}
