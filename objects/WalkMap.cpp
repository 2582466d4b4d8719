/*
 * Reads a 24-bit walk-map image in place. SetImage checks the bitmap's geometry and keeps its raw
 * pixel pointer; the per-pixel reads then pick bits from a pixel's three bytes, and BuildMask
 * turns the planes into a separate 8-bit bitmap the map owns. Bands are stored as rectangles, and
 * GetBandFlags turns the bands holding a point into priority-plane flags.
 */
#include "objects/WalkMap.h"

#include <utility>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"

namespace {

// With every coordinate -1 the half-open test in GetBandFlags fails for any point, so an unset
// band adds no flag.
constexpr RECT kUnsetBand{-1, -1, -1, -1};

}  // namespace

CWalkMap::CWalkMap() : CResource(RES_OBJECT, SUB_WALKMAP) {
  for (RECT& band : m_bands) band = kUnsetBand;
}

CWalkMap::~CWalkMap() { delete m_pMask; }

bool CWalkMap::SetImage(CBitmap* image) {
  // The previous image is dropped first, so a rejected image leaves the map empty rather than
  // keeping the old one.
  m_pImage = nullptr;
  m_pPixels = nullptr;
  m_width = m_height = 0;
  m_stride = 0;
  if (image == nullptr || image->GetBitsPerPixel() != 24 || image->GetRawPixels() == nullptr)
    return false;
  const uint64_t width = image->GetWidth();
  const uint64_t height = image->GetHeight();
  const uint64_t stride = image->GetStride();
  // A stride of at least three bytes per column and rows that fit in the data keep every Pixel
  // read inside the block.
  if (width > INT32_MAX || height > INT32_MAX || stride < 3 * width ||
      stride * height > image->GetDataSize())
    return false;
  m_pImage = image;
  m_pPixels = image->GetRawPixels();
  m_width = static_cast<int32_t>(width);
  m_height = static_cast<int32_t>(height);
  m_stride = static_cast<uint32_t>(stride);
  return true;
}

bool CWalkMap::BuildMask() {
  return BuildMask(m_pImage != nullptr ? m_pImage->GetTargetRotation() : 0);
}

bool CWalkMap::BuildMask(int rotation) {
  // Any earlier mask is freed first, so a failed build leaves the map without one.
  delete m_pMask;
  m_pMask = nullptr;
  if (m_pImage == nullptr) return false;
  m_pMask = new CBitmap();
  m_pMask->SetId(m_pImage->GetId());
  if (!m_pMask->Create(m_width, m_height, 8, -1, MEMCAT_GFX)) {
    delete m_pMask;
    m_pMask = nullptr;
    return false;
  }
  uint8_t* maskRows = m_pMask->GetRawPixels();
  const uint32_t maskStride = m_pMask->GetStride();
  for (int32_t y = 0; y < m_height; ++y) {
    uint8_t* out = maskRows + static_cast<uintptr_t>(y) * maskStride;
    const uint8_t* in = Pixel(0, y);
    for (int32_t x = 0; x < m_width; ++x, in += 3) out[x] = MaskByte(in);
  }
  return m_pMask->Prepare(rotation, true, false);
}

uint8_t CWalkMap::GetMaterial(int32_t x, int32_t y) const {
  // Material is the low three bits of byte 1, depth the low seven bits of byte 0, scale the whole
  // of byte 2.
  return InBounds(x, y) ? Pixel(x, y)[1] & 7 : 0;
}

uint8_t CWalkMap::GetDepth(int32_t x, int32_t y) const {
  return InBounds(x, y) ? Pixel(x, y)[0] & 0x7F : 0;
}

uint8_t CWalkMap::GetScaleValue(int32_t x, int32_t y) const {
  return InBounds(x, y) ? Pixel(x, y)[2] : 0;
}

void CWalkMap::SetBand(int index, int32_t y1, int32_t y2) {
  if (index < 1 || index > WALKMAP_BAND_COUNT) return;
  RECT& band = m_bands[index - 1];
  band = RECT{0, y1, m_width - 1, y2};
  if (band.left > band.right) std::swap(band.left, band.right);
  if (band.top > band.bottom) std::swap(band.top, band.bottom);
}

uint32_t CWalkMap::GetBandFlags(int32_t x, int32_t y) const {
  uint32_t flags = 0;
  for (int i = 0; i < WALKMAP_BAND_COUNT; ++i) {
    const RECT& band = m_bands[i];
    if (band.left <= x && x < band.right && band.top <= y && y < band.bottom)
      flags |= PRIORITY_PLANE_0 << (i + 1);
  }
  return flags;
}
