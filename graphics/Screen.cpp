#include "graphics/Screen.h"

#include <cstddef>
#include <cstring>

#include "graphics/Gapi.h"

CScreen::CScreen(CDisplayDevice* display, int orientation) : m_pDisplay(display) {
  const int displayOrientation = display->GetOrientation();
  m_orientation = orientation == -1 ? displayOrientation : orientation & 3;
  m_rotation = (displayOrientation - m_orientation + 4) & 3;
  const bool turned = m_rotation == 1 || m_rotation == 3;
  m_width = turned ? display->GetHeight() : display->GetWidth();
  m_height = turned ? display->GetWidth() : display->GetHeight();
  m_back.assign(size_t(m_width) * size_t(m_height), 0);
}

CScreen::~CScreen() {
  if (m_drawing) m_pDisplay->EndDraw(RECT{});
  m_pDisplay->Close();
}

void CScreen::BeginDraw() {
  if (m_drawing) return;
  m_pFrame = m_pDisplay->BeginDraw();
  m_drawing = true;
}

void CScreen::Present() {
  BeginDraw();
  if (m_pFrame != nullptr && m_pDisplay->GetBitsPerPixel() == 16) {
    const int pw = m_pDisplay->GetWidth();
    const int ph = m_pDisplay->GetHeight();
    const int pitch = m_pDisplay->GetPitch();
    for (int ly = 0; ly < m_height; ++ly) {
      for (int lx = 0; lx < m_width; ++lx) {
        int px = lx, py = ly;
        switch (m_rotation) {
          case 1:
            px = pw - 1 - ly;
            py = lx;
            break;
          case 2:
            px = pw - 1 - lx;
            py = ph - 1 - ly;
            break;
          case 3:
            px = ly;
            py = ph - 1 - lx;
            break;
          default: break;
        }
        const uint16_t v = m_back[size_t(ly) * size_t(m_width) + size_t(lx)];
        std::memcpy(m_pFrame + ptrdiff_t(py) * pitch + ptrdiff_t(px) * 2, &v, 2);
      }
    }
  }
  m_pDisplay->EndDraw(RECT{0, 0, m_pDisplay->GetWidth(), m_pDisplay->GetHeight()});
  m_drawing = false;
}
