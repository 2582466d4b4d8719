#pragma once
// A room's walk map: a 24-bit image read pixel by pixel, never drawn. Each
// pixel gives the floor material (0 blocked, 1-7 walkable, which also picks
// the footstep sound), the depth that shades sprites, the scale value that
// sizes figures and their steps, and six priority planes. From the planes it
// builds the 8-bit priority mask that hides sprites behind the scenery, and it
// keeps five horizontal bands telling which plane hides the hero inside them.
#include <cstdint>

#include "platform/Types.h"
#include "resources/Resource.h"

class CBitmap;

// Blit-flag bit of priority plane 0; plane i is this shifted left by i.
constexpr uint32_t PRIORITY_PLANE_0 = 0x01000000;
constexpr int WALKMAP_BAND_COUNT = 5;

class CWalkMap : public CResource {
 public:
  CWalkMap();
  ~CWalkMap() override;

  // Attaches the walk-map image (not owned). An image that is not 24 bits a
  // pixel, or whose pixel block is shorter than its rows, is no walk map: the
  // map then has no image and every read gives 0. Returns whether it took it.
  bool SetImage(CBitmap* image);
  CBitmap* GetImage() const { return m_pImage; }
  bool OnLoad() { return true; }
  // Builds the priority mask (the image's identifier, 8 bits a pixel, bit i =
  // plane i) and prepares it for the given rotation or, without one, for the
  // rotation the image is meant for (which the archive manager hands in),
  // dropping its raw pixels. 0 without an image or when preparing fails.
  bool BuildMask();
  bool BuildMask(int rotation);
  CBitmap* GetMask() const { return m_pMask; }

  int32_t GetWidth() const { return m_width; }
  int32_t GetHeight() const { return m_height; }
  bool InBounds(int32_t x, int32_t y) const {
    return m_pPixels != nullptr && x >= 0 && x < m_width && y >= 0 && y < m_height;
  }
  // Reads of one pixel; 0 outside the image.
  uint8_t GetMaterial(int32_t x, int32_t y) const;
  uint8_t GetDepth(int32_t x, int32_t y) const;
  uint8_t GetScaleValue(int32_t x, int32_t y) const;

  // Band index (1-5) covers the full width between rows y1 and y2 (either
  // order); the bottom row itself lies outside, as with every rectangle.
  void SetBand(int index, int32_t y1, int32_t y2);
  const RECT& GetBand(int index) const { return m_bands[index - 1]; }
  // OR of the plane flags of every band that contains the point.
  uint32_t GetBandFlags(int32_t x, int32_t y) const;

  // The mask byte of one walk-map pixel: plane 0 from bit 7 of byte 0,
  // planes 1-5 from bits 3-7 of byte 1.
  static uint8_t MaskByte(const uint8_t* pixel) {
    return static_cast<uint8_t>((pixel[0] >> 7) | ((pixel[1] >> 2) & 0x3E));
  }

 private:
  const uint8_t* Pixel(int32_t x, int32_t y) const {
    return m_pPixels + static_cast<uintptr_t>(y) * m_stride + 3 * static_cast<uintptr_t>(x);
  }

  CBitmap* m_pImage = nullptr;
  CBitmap* m_pMask = nullptr;
  RECT m_bands[WALKMAP_BAND_COUNT];
  // The image's raw pixels as checked by SetImage.
  const uint8_t* m_pPixels = nullptr;
  int32_t m_width = 0;
  int32_t m_height = 0;
  uint32_t m_stride = 0;
};
