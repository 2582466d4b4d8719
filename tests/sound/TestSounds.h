#pragma once
// MP3 sounds made for the tests with the `lame` encoder: mono tones and
// silences at a given rate.
#include <cstdint>
#include <vector>

namespace test {

struct SoundPart {
  bool tone;        // a 441 Hz sine at half scale, else silence
  uint32_t frames;  // length in samples
};

// Encodes the parts one after the other at 64 kbit/s (frames large enough
// for the encoder's gapless tag, so decoding gives back exactly the
// samples encoded); empty when encoding fails.
std::vector<uint8_t> MakeMp3(uint32_t rate, const std::vector<SoundPart>& parts);

}  // namespace test
