#pragma once
// Number conversions shared by the path finder and the walker.
#include <cstdint>

// Nearest integer, halves away from zero.
inline int32_t RoundHalfAway(float value) {
  const double v = value;
  return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

inline int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }
