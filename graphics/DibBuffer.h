#pragma once
// 16-bit pixels in a device-independent bitmap section, so that a device
// context can draw text onto them.
#include "graphics/PixelBuffer.h"
#include "platform/Gdi.h"

class CDibBuffer : public CPixelBuffer {
 public:
  // Rows of (width x 2 + 3) rounded down to 4 bytes, top row first; no
  // pixels when the section can't be made.
  CDibBuffer(uint32_t width, uint32_t height);
  ~CDibBuffer() override;
  HBITMAP GetBitmap() const { return m_hBitmap; }

  static uint32_t PitchFor(uint32_t width) { return (width * 2 + 3) & ~3u; }

 private:
  HBITMAP m_hBitmap = nullptr;
};
