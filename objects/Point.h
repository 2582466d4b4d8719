/*
 * Plain integer pairs with zero defaults and memberwise equality: Point holds a position or
 * offset, and Size holds a width cx and a height cy.
 */
#pragma once
// Positions, anchors, offsets and sizes of game objects.
#include <cstdint>

#include "base/Numbers.h"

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
