#pragma once
// The picture the game draws: a logical 320x240 RGB565 back buffer shown in
// the display's frame, turned by the rotation between the display's
// orientation and the requested one.
#include <cstdint>
#include <vector>

class CDisplayDevice;

class CScreen {
 public:
  CScreen(CDisplayDevice* display, int orientation);
  ~CScreen();
  CScreen(const CScreen&) = delete;
  CScreen& operator=(const CScreen&) = delete;

  void BeginDraw();
  void Present();

  int GetOrientation() const { return m_orientation; }
  int GetRotation() const { return m_rotation; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  uint16_t* GetPixels() { return m_back.data(); }

 private:
  CDisplayDevice* m_pDisplay;
  int m_orientation;
  int m_rotation;
  int m_width;
  int m_height;
  bool m_drawing = false;
  uint8_t* m_pFrame = nullptr;
  std::vector<uint16_t> m_back;
};
