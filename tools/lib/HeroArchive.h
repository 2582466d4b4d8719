#pragma once
// Writes the hero archive PW38, for tests and the test data set: a clip for
// every state and facing of the hero's table, and, when a sound is given,
// the footsteps on every floor material.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The clips are entries 0x80001 to 0x8006B, each a strip of 16 x 32 frames
// painted in a colour of its own; the walking clips have the 16 frames on
// which the feet touch the floor, the others 4. With `footstep` (an MP3
// stream) the entries 0x80FF01 to 0x80FF07 and 0x80FF11 to 0x80FF17 carry it.
bool WriteHeroArchive(const std::string& path, const std::vector<uint8_t>& footstep = {});

// The colour of a clip entry's pictures.
uint16_t HeroClipColour(uint32_t entryId);

}  // namespace tools
