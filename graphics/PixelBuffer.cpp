/*
 * Allocates and frees the owned pixel block of the 16- and 8-bit buffers, each of which passes its
 * own padded pitch up.
 */
#include "graphics/PixelBuffer.h"

#include "base/MemMgr.h"

COwnedPixelBuffer::COwnedPixelBuffer(uint32_t width, uint32_t height, uint32_t pitch)
    : CPixelBuffer(width, height, pitch) {
  // The size is computed in 64 bits, and a zero size or one past 32 bits leaves the pixels null;
  // height 0 is one such case.
  const uint64_t size = static_cast<uint64_t>(pitch) * height;
  if (size != 0 && size <= 0xFFFFFFFFu) {
    m_pPixels = static_cast<uint8_t*>(CMemMgr::Alloc(static_cast<uint32_t>(size), MEMCAT_FB));
  }
}

COwnedPixelBuffer::~COwnedPixelBuffer() {
  if (m_pPixels != nullptr) CMemMgr::Free(m_pPixels);
}

CPixelBuffer16::CPixelBuffer16(uint32_t width, uint32_t height)
    : COwnedPixelBuffer(width, height, PitchFor(width)) {}

CPixelBuffer8::CPixelBuffer8(uint32_t width, uint32_t height)
    : COwnedPixelBuffer(width, height, PitchFor(width)) {}
