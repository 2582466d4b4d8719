#pragma once
// Positions, anchors, offsets and sizes of game objects.
#include <algorithm>
#include <cstdint>

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  constexpr Point() = default;
  constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}
  bool operator==(const Point&) const = default;
};

struct Size {
  int32_t cx = 0;
  int32_t cy = 0;
  constexpr Size() = default;
  constexpr Size(int32_t w, int32_t h) : cx(w), cy(h) {}
  bool operator==(const Size&) const = default;
};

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
