/*
 * Plain rectangle, point and size records, zero by default, with helpers that split a value into
 * 16-bit halves or pack two halves.
 */
#pragma once
// Basic value types shared by the platform stand-in and the game.
#include <cstdint>

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};

struct SIZE {
  int32_t cx = 0;
  int32_t cy = 0;
};

inline uint16_t LoWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
inline uint16_t HiWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
// MakeLParam(3, 5) gives 0x00050003; LoWord and HiWord of it give back 3 and 5.
inline intptr_t MakeLParam(uint16_t lo, uint16_t hi) {
  return static_cast<intptr_t>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16));
}
