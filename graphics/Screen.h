#pragma once
// The picture the game draws: a 16-bit RGB565 back buffer laid out like the
// display's frame (its physical orientation), so that presenting is one copy
// or one depth conversion. The screen is also the canvas that draws into it,
// turning logical coordinates by the rotation between the display's
// orientation and the requested one.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Converters.h"

class CDisplayDevice;
class CPixelBufferExt;
class CSurface;

class CScreen : public CCanvas {
 public:
  // Orientation -1 takes the display's own. A display depth other than 4,
  // 8 or 16 bits ends the process with exit code 1.
  CScreen(CDisplayDevice* display, int orientation);
  ~CScreen();

  // Fetches the frame pointer for this frame (once until Present).
  void BeginDraw();
  CSurface* GetBackSurface();
  CSurface* GetDirectSurface();
  // Null selects the back surface; the clip becomes the whole target.
  CSurface* SetTarget(CSurface* surface);
  // A new surface of the logical size, stored turned; the caller owns it.
  CSurface* CreateSurface(int width, int height);
  // Shows the back buffer; the rectangle (logical, null for all) only
  // tells the display what changed.
  void Present(const RECT* rect);
  int SelectConverter(int type);

  int GetOrientation() const { return m_orientation; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  bool IsDrawing() const;

 private:
  void Destroy();

  int m_orientation;
  int m_width = 0;
  int m_height = 0;
  bool m_drawing = false;
  PresentConverter m_converter = nullptr;
  CPixelBufferExt* m_pFrameBuffer = nullptr;
  std::unique_ptr<CSurface> m_pDirectSurface;
  std::unique_ptr<CSurface> m_pBackSurface;
  CDisplayDevice* m_pDisplay;
  bool m_ownsFrameBuffer = false;
  std::vector<uint8_t> m_palette8Table;
  // The frame pointer and the drawing flag are shared by the main thread
  // and the busy cursor's thread.
  mutable std::mutex m_frameLock;
};
