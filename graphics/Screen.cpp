/*
 * Builds a frame-buffer wrapper plus back and direct surfaces for a display, then brackets each
 * frame. BeginDraw binds the display's frame pointer once under the lock, and Present converts the
 * back buffer into the frame when they differ before handing the changed rectangle to the display.
 * At 16 bits with a DRAM frame the back surface draws straight into the frame, and the direct
 * surface, if present, wraps fixed memory chosen by model. Other depths draw into a separate
 * 16-bit back buffer that a converter reduces to the display depth.
 */
#include "graphics/Screen.h"

#include "graphics/Gapi.h"
#include "graphics/PixelBuffer.h"
#include "graphics/Surface.h"
#include "platform/MessageBox.h"

namespace {

// Fixed video memory of some handhelds, reached through the direct surface.
struct DirectMemory {
  int model;
  uintptr_t address;
  uint32_t width;
  uint32_t height;
  uint32_t pitch;
};

constexpr DirectMemory kDirectMemory[] = {
    {2, 0xAA200000, 240, 320, 512},
    {3, 0xAA200000, 240, 320, 512},
    {4, 0xAA200000, 240, 320, 512},
    {13, 0x82200000, 640, 240, 1280},
};

// Gives a new buffer over the listed memory for the first matching model; an unlisted model gets
// null and so no direct surface.
CPixelBufferExt* DirectBufferFor(int model) {
  for (const DirectMemory& m : kDirectMemory) {
    if (m.model != model) continue;
    auto* buffer = new CPixelBufferExt(m.width, m.height, m.pitch);
    buffer->SetPixels(reinterpret_cast<void*>(m.address));
    return buffer;
  }
  return nullptr;
}

}  // namespace

CScreen::CScreen(CDisplayDevice* display, int orientation)
    : m_orientation(orientation), m_pDisplay(display) {
  const int displayOrientation = display->GetOrientation() & 3;
  if (m_orientation == -1) m_orientation = displayOrientation;
  m_orientation &= 3;
  const uint32_t width = uint32_t(display->GetWidth()), height = uint32_t(display->GetHeight());
  const int depth = display->GetBitsPerPixel();
  if (depth != 4 && depth != 8 && depth != 16) ExitProcessNow(1);
  m_pFrameBuffer = new CPixelBufferExt(width, height, uint32_t(display->GetPitch()));
  CPixelBuffer* back;
  CPixelBuffer* direct = nullptr;
  if (depth == 16 && display->IsDRAMBuffer()) {
    back = m_pFrameBuffer;
    direct = DirectBufferFor(GetHandheldModel());
  } else if (depth == 16) {
    back = new CPixelBuffer16(width, height);
    direct = m_pFrameBuffer;
  } else {
    back = new CPixelBuffer16(width, height);
    m_ownsFrameBuffer = true;
  }
  // Turns between the display's orientation and the requested one, kept in 0..3: display 1 and
  // requested 3 give (1 - 3 + 4) & 3 = 2.
  const int rotation = (displayOrientation - m_orientation + 4) & 3;
  CCanvas::Attach(nullptr, rotation);
  m_pBackSurface = std::make_unique<CSurface>(this, back);
  if (direct != nullptr) m_pDirectSurface = std::make_unique<CSurface>(this, direct);
  m_width = m_pBackSurface->GetWidth();
  m_height = m_pBackSurface->GetHeight();
  if (depth == 8) {
    RealizePalette332();
    m_palette8Table = BuildPalette8Table();
  }
  if (depth == 16) {
    m_converter = back->GetPitch() == m_pFrameBuffer->GetPitch() ? ConvertCopy16 : ConvertRows16;
  } else {
    SelectConverter(0);
  }
  CCanvas::SetTarget(m_pBackSurface.get());
}

CScreen::~CScreen() { Destroy(); }

void CScreen::Destroy() {
  // An unfinished frame is ended with an empty rectangle before the target and buffers go away.
  if (IsDrawing()) m_pDisplay->EndDraw(RECT{});
  CCanvas::SetTarget(nullptr);
  if (m_ownsFrameBuffer) delete m_pFrameBuffer;
  m_pFrameBuffer = nullptr;
  m_pBackSurface.reset();
  m_pDisplay->Close();
  m_pDirectSurface.reset();
}

bool CScreen::IsDrawing() const {
  std::lock_guard<std::mutex> guard(m_frameLock);
  return m_drawing;
}

void CScreen::BeginDraw() {
  std::lock_guard<std::mutex> guard(m_frameLock);
  if (m_drawing) return;
  m_pFrameBuffer->SetPixels(m_pDisplay->BeginDraw());
  m_drawing = true;
}

CSurface* CScreen::GetBackSurface() {
  BeginDraw();
  return m_pBackSurface.get();
}

CSurface* CScreen::GetDirectSurface() {
  BeginDraw();
  return m_pDirectSurface.get();
}

CSurface* CScreen::SetTarget(CSurface* surface) {
  return CCanvas::SetTarget(surface != nullptr ? surface : m_pBackSurface.get());
}

CSurface* CScreen::CreateSurface(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // At one or three quarter turns the stored buffer swaps its sides, so a logical 100x50 surface
  // is held as 50x100.
  const bool turned = GetRotation() == 1 || GetRotation() == 3;
  auto* buffer =
      new CPixelBuffer16(uint32_t(turned ? height : width), uint32_t(turned ? width : height));
  return new CSurface(this, buffer);
}

void CScreen::Present(const RECT* rect) {
  // Called before taking the lock because BeginDraw takes the same non-recursive mutex, which
  // would deadlock if already held.
  BeginDraw();
  std::lock_guard<std::mutex> guard(m_frameLock);
  const RECT frameRect = rect != nullptr
                             ? RotateRect(*rect)
                             : RECT{0, 0, m_pDisplay->GetWidth(), m_pDisplay->GetHeight()};
  CPixelBuffer* back = m_pBackSurface->GetBuffer();
  // When the back surface is the frame itself there is nothing to convert.
  if (back != m_pFrameBuffer && m_converter != nullptr) {
    m_converter(*m_pFrameBuffer, *back, m_palette8Table.data());
  }
  m_pDisplay->EndDraw(frameRect);
  m_drawing = false;
}

// Only depth 4, or depth 8 with type 0, picks a converter; other cases keep the current one, and
// the depth is returned either way.
int CScreen::SelectConverter(int type) {
  const int depth = m_pDisplay->GetBitsPerPixel();
  if (depth == 4) {
    m_converter = ConvertGrey4;
  } else if (depth == 8 && type == 0) {
    m_converter = ConvertNearest8;
  }
  return depth;
}
