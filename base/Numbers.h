#pragma once
// Number conversions every subsystem shares.
#include <algorithm>
#include <cstdint>

// Values computed from archive data are kept within 32 bits.
inline int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A computed value turned into a whole number, halves away from zero (and
// kept within 32 bits).
inline int32_t RoundHalfAway(double v) {
  const double r = v < 0 ? v - 0.5 : v + 0.5;
  if (!(r > INT32_MIN)) return INT32_MIN;
  if (!(r < INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(r);
}
