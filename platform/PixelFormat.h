#pragma once
// The frame's 16-bit RGB565 pixels widened to 8 bits a channel, each channel
// by repeating its top bits, so that black stays black and white white. The
// window and the frame dump both widen them this way.
#include <cstddef>
#include <cstdint>

namespace platform_internal {

inline uint8_t Red8(uint16_t p) {
  const int r = (p >> 11) & 0x1F;
  return uint8_t((r << 3) | (r >> 2));
}
inline uint8_t Green8(uint16_t p) {
  const int g = (p >> 5) & 0x3F;
  return uint8_t((g << 2) | (g >> 4));
}
inline uint8_t Blue8(uint16_t p) {
  const int b = p & 0x1F;
  return uint8_t((b << 3) | (b >> 2));
}

// Pixels into 32-bit 0x00RRGGBB ones.
void Rgb565ToXrgb(const uint16_t* from, uint32_t* to, size_t count);
// Pixels into three bytes each: red, green, blue.
void Rgb565ToRgb(const uint16_t* from, uint8_t* to, size_t count);
// Pixels in the opposite order: to[i] = from[-i] for i below count.
void ReversePixels(const uint16_t* from, uint16_t* to, size_t count);

}  // namespace platform_internal
