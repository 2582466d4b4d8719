#pragma once
// A pixel buffer with its logical size on a screen: a lock that hands out
// the pixels unturned, and a device context for text. On a turned screen
// both work on a temporary logical copy that is turned back at the end.
#include <cstdint>
#include <memory>

#include "platform/Gdi.h"
#include "platform/Types.h"

class CPixelBuffer;
class CScreen;

struct SurfaceLock {
  uint8_t* pixels = nullptr;
  int pitch = 0;
};

class CSurface {
 public:
  // Takes the buffer; its width and height are swapped into the logical
  // size when the screen's rotation is 1 or 3.
  CSurface(CScreen* screen, CPixelBuffer* buffer);
  ~CSurface();
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;

  // out: the pitch and the pixel at point ((0, 0) without one), logical.
  bool Lock(SurfaceLock& out, bool discard, const POINT* point);
  bool Unlock(bool discard);
  HDC GetDC(bool discard);
  bool ReleaseDC(HDC dc);

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetLockCount() const { return m_lockCount; }
  int32_t GetColourKey() const { return m_colourKey; }
  CPixelBuffer* GetBuffer() const { return m_pBuffer.get(); }
  // Gives the buffer up without deleting it.
  CPixelBuffer* ReleaseBuffer() { return m_pBuffer.release(); }

 private:
  void CopyToTemp();
  void CopyFromTemp();
  int Rotation() const;

  CScreen* m_pScreen;
  int m_width = 0;
  int m_height = 0;
  int m_lockCount = 0;
  int32_t m_colourKey = -1;
  std::unique_ptr<CPixelBuffer> m_pBuffer;
  std::unique_ptr<CPixelBuffer> m_pTemp;
  HDC m_hDC = nullptr;
};
