#pragma once
// Writes the hero archive PW38, for tests and the test data set: a clip for
// every state and facing of the hero's table, and, when a sound is given,
// the footsteps on every floor material.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

constexpr int kHeroFrameWidth = 16;
constexpr int kHeroFrameHeight = 32;
constexpr int kHeroAnchorX = 47;
constexpr int kHeroAnchorY = 137;

// The clips are entries 0x80001 to 0x8006B, each a strip of frames of
// kHeroFrameWidth x kHeroFrameHeight painted in a colour of its own, placed
// by their offsets with the middle of their bottom edge on the hero's
// anchor (kHeroAnchorX, kHeroAnchorY): the hero's feet stand at his
// position. The walking clips have the 16 frames on which the feet touch
// the floor, the others 4. With `footstep` (an MP3
// stream) the entries 0x80FF01 to 0x80FF07 and 0x80FF11 to 0x80FF17 carry it.
bool WriteHeroArchive(const std::string& path, const std::vector<uint8_t>& footstep = {});

// The colour of a clip entry's pictures.
uint16_t HeroClipColour(uint32_t entryId);

}  // namespace tools
