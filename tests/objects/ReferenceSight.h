#pragma once
// The line of sight between two cells as plainly as it is defined, for the
// tests to compare with: one sample per cell along the leading axis, a and b
// included, the other coordinate accumulated in a float and rounded half away
// from zero; blocked when any sample is not walkable.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "objects/WalkMath.h"
#include "platform/Types.h"

namespace test {

template <typename Walkable>
bool ReferenceLineBlocked(const Walkable& walkable, POINT a, POINT b) {
  const int32_t dx = a.x - b.x;
  const int32_t dy = a.y - b.y;
  const int32_t samples = std::max(std::abs(dx), std::abs(dy));
  float stepX = 0;
  float stepY = 0;
  if (std::abs(dx) > std::abs(dy)) {
    stepX = dx > 0 ? -1.0f : 1.0f;
    stepY = -static_cast<float>(dy) / static_cast<float>(samples);
  } else if (samples != 0) {
    stepY = dy > 0 ? -1.0f : 1.0f;
    stepX = -static_cast<float>(dx) / static_cast<float>(samples);
  }
  float x = static_cast<float>(a.x);
  float y = static_cast<float>(a.y);
  for (int32_t i = 0; i <= samples; ++i, x += stepX, y += stepY)
    if (!walkable(RoundHalfAway(x), RoundHalfAway(y))) return true;
  return false;
}

}  // namespace test
