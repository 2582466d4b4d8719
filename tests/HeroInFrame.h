#pragma once
// Finds the hero in a frame: the pixels of the data set's hero clips, each
// painted in a colour of its own, whose bottom edge stands on the hero's
// position.
#include <cstdint>
#include <vector>

namespace test {

// Whether the hero's picture stands with its feet at (x, y) of a 320 x 240
// frame (RGB565, top row first): hero pixels fill the middle of the box
// above that point, and none lie below it.
bool HeroStandsAt(const std::vector<uint16_t>& frame, int x, int y);

}  // namespace test
