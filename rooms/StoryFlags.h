#pragma once
// The thirty story flags of the whole game, declared by the travel map. The
// low byte of story flag n counts in decimal digits: 0xE0000009 is followed
// by 0xE0000010, and no key between them exists.
#include <cstdint>

constexpr int kStoryFlagCount = 30;

// Story flag n, 1 to 30 (StoryFlag(18) is 0xE0000018).
constexpr uint32_t StoryFlag(int n) {
  return 0xE0000000u | static_cast<uint32_t>((n / 10) << 4 | n % 10);
}
