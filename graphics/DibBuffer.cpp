/*
 * Creates a top-down 16-bit DIB section with 5-6-5 bit masks and gives its bits to the base buffer
 * as pixels; the destructor deletes the bitmap.
 */
#include "graphics/DibBuffer.h"

CDibBuffer::CDibBuffer(uint32_t width, uint32_t height)
    : CPixelBuffer(width, height, PitchFor(width)) {
  BITMAPINFO info;
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = int32_t(width);
  // A negative height makes row 0 the top row.
  info.bmiHeader.biHeight = -int32_t(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 16;
  info.bmiHeader.biCompression = BI_BITFIELDS;
  info.bmiHeader.biSizeImage = width * height * 2;
  // The three masks are red, green and blue of RGB565.
  info.bmiColors[0] = 0xF800;
  info.bmiColors[1] = 0x07E0;
  info.bmiColors[2] = 0x001F;
  void* bits = nullptr;
  m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  m_pPixels = m_hBitmap != nullptr ? static_cast<uint8_t*>(bits) : nullptr;
}

CDibBuffer::~CDibBuffer() {
  if (m_hBitmap != nullptr) DeleteObject(m_hBitmap);
}
