#pragma once
// Pixel storage: a block of rows with its width, height and pitch (bytes from
// one row to the next). The 16- and 8-bit buffers own their pixels, taken
// from the frame-buffer category of the memory manager; an external buffer
// only describes memory that belongs to someone else (the display's frame).
#include <cstdint>

class CPixelBuffer {
 public:
  virtual ~CPixelBuffer() = default;
  CPixelBuffer(const CPixelBuffer&) = delete;
  CPixelBuffer& operator=(const CPixelBuffer&) = delete;

  uint8_t* GetPixels() const { return m_pPixels; }
  uint32_t GetWidth() const { return m_width; }
  uint32_t GetHeight() const { return m_height; }
  uint32_t GetPitch() const { return m_pitch; }
  // Start of row y.
  uint8_t* GetRow(uint32_t y) const { return m_pPixels + static_cast<uintptr_t>(y) * m_pitch; }

 protected:
  CPixelBuffer(uint32_t width, uint32_t height, uint32_t pitch)
      : m_width(width), m_height(height), m_pitch(pitch) {}

  uint8_t* m_pPixels = nullptr;
  uint32_t m_width;
  uint32_t m_height;
  uint32_t m_pitch;
};

// Owned pixels from the memory manager, pitch × height bytes (none when the
// buffer is empty).
class COwnedPixelBuffer : public CPixelBuffer {
 public:
  ~COwnedPixelBuffer() override;

 protected:
  COwnedPixelBuffer(uint32_t width, uint32_t height, uint32_t pitch);
};

// 16-bit RGB565 pixels; rows padded to 4 bytes.
class CPixelBuffer16 : public COwnedPixelBuffer {
 public:
  CPixelBuffer16(uint32_t width, uint32_t height);
  static uint32_t PitchFor(uint32_t width) { return ((width + 1) * 2) & ~3u; }
};

// 8-bit palette indices; rows padded to 4 bytes.
class CPixelBuffer8 : public COwnedPixelBuffer {
 public:
  CPixelBuffer8(uint32_t width, uint32_t height);
  static uint32_t PitchFor(uint32_t width) { return (width + 3) & ~3u; }
};

// Pixels owned elsewhere: null until the owner sets them.
class CPixelBufferExt : public CPixelBuffer {
 public:
  CPixelBufferExt(uint32_t width, uint32_t height, uint32_t pitch)
      : CPixelBuffer(width, height, pitch) {}
  void SetPixels(void* pixels) { m_pPixels = static_cast<uint8_t*>(pixels); }
};
