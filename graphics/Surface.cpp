/*
 * Wraps an owned pixel buffer as a surface of logical size. Callers reach the pixels either
 * through nested Lock/Unlock pairs or through one GDI memory DC from GetDC/ReleaseDC, and each
 * pair refuses to start while the other is open. On a turned screen, or whenever a DC is asked
 * for, the pixels are copied into the temporary buffer m_pTemp in logical orientation. They are
 * copied back with the inverse turn when the last lock or the DC is released, unless the caller
 * discards them.
 */
#include "graphics/Surface.h"

#include "graphics/DibBuffer.h"
#include "graphics/PixelBuffer.h"
#include "graphics/PixelCopy.h"
#include "graphics/Screen.h"

CSurface::CSurface(CScreen* screen, CPixelBuffer* buffer) : m_pScreen(screen), m_pBuffer(buffer) {
  if (buffer == nullptr) return;
  const int r = Rotation();
  const bool turned = r == 1 || r == 3;
  // Rotation 1 or 3 swaps the sides: a buffer 240 wide and 320 high gives width 320 and height
  // 240.
  m_width = int(turned ? buffer->GetHeight() : buffer->GetWidth());
  m_height = int(turned ? buffer->GetWidth() : buffer->GetHeight());
}

CSurface::~CSurface() {
  // The DC goes first, while the temporary DIB whose bitmap it has selected still exists.
  if (m_hDC != nullptr) DeleteDC(m_hDC);
  m_pTemp.reset();
  m_pBuffer.reset();
}

int CSurface::Rotation() const {
  return m_pScreen != nullptr && m_pScreen->GetRotation() > 0 ? m_pScreen->GetRotation() : 0;
}

bool CSurface::Lock(SurfaceLock& out, bool discard, const POINT* point) {
  out = SurfaceLock{};
  if (m_hDC != nullptr || m_pBuffer == nullptr) return false;
  // Only the outermost lock makes the temporary, and nested locks share it; an unturned surface is
  // locked in place.
  if (m_lockCount == 0 && Rotation() != 0) {
    m_pTemp = std::make_unique<CPixelBuffer16>(uint32_t(m_width), uint32_t(m_height));
    if (!discard) CopyToTemp();
  }
  ++m_lockCount;
  const CPixelBuffer& b = m_pTemp != nullptr ? *m_pTemp : *m_pBuffer;
  const POINT at = point != nullptr ? *point : POINT{};
  out.pitch = int(b.GetPitch());
  // Two bytes per pixel: point (10, 3) lands 20 bytes into row 3.
  out.pixels = b.GetPixels() != nullptr ? b.GetRow(uint32_t(at.y)) + ptrdiff_t(at.x) * 2 : nullptr;
  return true;
}

bool CSurface::Unlock(bool discard) {
  if (m_lockCount == 0) return false;
  // Only the last Unlock writes back and frees the temporary.
  if (--m_lockCount == 0 && m_pTemp != nullptr) {
    if (!discard) CopyFromTemp();
    m_pTemp.reset();
  }
  return true;
}

HDC CSurface::GetDC(bool discard) {
  if (m_lockCount != 0 || m_hDC != nullptr || m_pBuffer == nullptr) return nullptr;
  // A DIB temporary is made even on an unturned screen, because the DC needs a bitmap to select.
  auto dib = std::make_unique<CDibBuffer>(uint32_t(m_width), uint32_t(m_height));
  if (dib->GetPixels() == nullptr) return nullptr;
  HBITMAP bitmap = dib->GetBitmap();
  m_pTemp = std::move(dib);
  if (!discard) CopyToTemp();
  HDC screenDC = ::GetDC(nullptr);
  m_hDC = CreateCompatibleDC(screenDC);
  SelectObject(m_hDC, bitmap);
  ::ReleaseDC(nullptr, screenDC);
  return m_hDC;
}

bool CSurface::ReleaseDC(HDC dc) {
  if (m_lockCount != 0) return false;
  // With no DC open, or with a null handle, nothing is copied back.
  if (m_hDC == nullptr || dc == nullptr) return true;
  DeleteDC(m_hDC);
  m_hDC = nullptr;
  CopyFromTemp();
  m_pTemp.reset();
  return true;
}

void CSurface::CopyToTemp() {
  if (m_pTemp == nullptr) return;
  switch (Rotation()) {
    case 1: CopyRotateCCW(*m_pBuffer, *m_pTemp); break;
    case 2: CopyRotate180(*m_pBuffer, *m_pTemp); break;
    case 3: CopyRotateCW(*m_pBuffer, *m_pTemp); break;
    default: CopyPixels(*m_pBuffer, *m_pTemp); break;
  }
}

void CSurface::CopyFromTemp() {
  if (m_pTemp == nullptr) return;
  switch (Rotation()) {
    // Each turn is undone by its opposite: the CCW copy CopyToTemp uses for 1 is reversed by CW
    // here.
    case 1: CopyRotateCW(*m_pTemp, *m_pBuffer); break;
    case 2: CopyRotate180(*m_pTemp, *m_pBuffer); break;
    case 3: CopyRotateCCW(*m_pTemp, *m_pBuffer); break;
    default: CopyPixels(*m_pTemp, *m_pBuffer); break;
  }
}
