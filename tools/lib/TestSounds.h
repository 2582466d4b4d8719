#pragma once
// MP3 sounds made with the `lame` encoder for tests and the test data set:
// tones and silences at a given rate, mono or stereo.
#include <cstdint>
#include <vector>

namespace tools {

struct SoundPart {
  bool tone;           // a 441 Hz sine, else silence
  uint32_t frames;     // length in samples
  double level = 0.5;  // the sine's peak, of full scale
};

// Encodes the parts one after the other at 64 kbit/s (frames large enough
// for the encoder's gapless tag, so decoding gives back exactly the
// samples encoded); empty when encoding fails.
std::vector<uint8_t> MakeMp3(uint32_t rate, const std::vector<SoundPart>& parts);
// A long stream made quickly: the parts encoded once without the gapless
// tag, repeated; it decodes to at least `repeats` times their length.
std::vector<uint8_t> MakeLongMp3(uint32_t rate, const std::vector<SoundPart>& piece, int repeats);
// Two channels coded apart, each of its own parts; both must come to the
// same length.
std::vector<uint8_t> MakeStereoMp3(uint32_t rate, const std::vector<SoundPart>& left,
                                   const std::vector<SoundPart>& right);

}  // namespace tools
