#pragma once
// An image: its raw pixels as stored (8-bit palette indices or 16-bit RGB565,
// rows padded to 4 bytes, in the data block) and, once prepared, a copy turned
// to the display's physical orientation, which is what the blitters read.
// It also carries the drawing attributes that sprites set before a draw.
#include <cstdint>

#include "graphics/PixelBuffer.h"
#include "resources/EntryImage.h"
#include "resources/Resource.h"

class CPalette;

class CBitmap final : public CResource, public CEntryImage {
 public:
  CBitmap() : CResource(RES_IMAGE, 0) {}
  CBitmap(uint32_t type, uint32_t subtype) : CResource(type, subtype) {}
  ~CBitmap() override;

  // Bytes per raw row of width pixels of the given depth (0 when the row
  // does not fit 32 bits).
  static uint32_t StrideFor(uint32_t width, uint32_t bits);

  // Rotation -1 makes the raw pixels (stride × height bytes in category);
  // rotation 0-3 makes the prepared buffer (8 or 16 bits, width and height
  // swapped for rotations 1 and 3). 0 when nothing was made.
  bool Create(uint32_t width, uint32_t height, uint32_t bits, int rotation, uint32_t category);
  // Makes the turned copy once; later calls succeed and change nothing.
  bool Prepare(int rotation, bool freeSource, bool expand8) override;
  // The hit test of one image pixel; a point outside tests the nearest edge.
  bool IsOpaque(int x, int y) const;
  void FreePixels();

  uint32_t GetWidth() const { return m_width; }
  uint32_t GetHeight() const { return m_height; }
  uint32_t GetStride() const { return m_stride; }
  uint8_t GetBitsPerPixel() const override { return m_bitsPerPixel; }
  uint8_t* GetRawPixels() const { return static_cast<uint8_t*>(GetData()); }

  uint32_t GetKeyColour() const { return m_keyColour; }
  void SetKeyColour(uint32_t colour) { m_keyColour = colour; }
  int IsKeyed() const { return m_keyed; }
  void SetKeyed(int keyed) { m_keyed = keyed; }
  CPalette* GetPalette() const { return m_pPalette; }
  void SetPalette(CPalette* palette) { m_pPalette = palette; }
  void AttachPalette(CResource* palette) override;
  // The screen rotation the image is meant for, handed in by the archive
  // manager (0 until then); a walk map prepares its mask for it.
  int GetTargetRotation() const { return m_targetRotation; }
  void SetTargetRotation(int rotation) override { m_targetRotation = rotation; }
  uint16_t GetSilhouetteColour() const { return m_silhouetteColour; }
  void SetSilhouetteColour(uint16_t colour) { m_silhouetteColour = colour; }
  int GetShadeLevel() const { return m_shadeLevel; }
  void SetShadeLevel(int level) { m_shadeLevel = level; }

  CPixelBuffer* GetPrepared() const { return m_pPrepared; }
  uint32_t GetPreparedSize() const { return m_preparedSize; }
  int GetPreparedRotation() const { return m_preparedRotation; }

 private:
  bool CreatePrepared(uint32_t bits, int rotation);

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_stride = 0;
  uint8_t m_bitsPerPixel = 0;
  uint32_t m_keyColour = 0;
  int m_keyed = 0;
  CPalette* m_pPalette = nullptr;
  uint16_t m_silhouetteColour = 0;
  int m_shadeLevel = 0;
  CPixelBuffer* m_pPrepared = nullptr;
  uint32_t m_preparedSize = 0;
  int m_preparedRotation = -1;
  int m_targetRotation = 0;
};
