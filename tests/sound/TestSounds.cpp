/*
 * Builds a mono MP3 from a list of parts, each a run of silence or of a 441 Hz tone, by writing
 * them as raw 16-bit samples to a temporary file and encoding that with the lame command-line
 * encoder at 64 kbps.
 */
#include "tests/sound/TestSounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/TestSupport.h"

namespace test {

std::vector<uint8_t> MakeMp3(uint32_t rate, const std::vector<SoundPart>& parts) {
  TempDir dir;
  {
    std::ofstream raw(dir / "in.raw", std::ios::binary);
    // Counts frames across all parts, so the tone keeps its phase from one toned part to the next.
    uint64_t t = 0;
    for (const SoundPart& part : parts) {
      for (uint32_t i = 0; i < part.frames; ++i, ++t) {
        const double value =
            part.tone ? 16384.0 * std::sin(2 * M_PI * 441.0 * double(t) / rate) : 0;
        const auto sample = static_cast<int16_t>(std::lround(value));
        raw.write(reinterpret_cast<const char*>(&sample), sizeof(sample));
      }
    }
  }
  char khz[16];
  // lame takes the rate in kHz: with "%g", 44100 gives "44.1" and 8000 gives "8".
  std::snprintf(khz, sizeof(khz), "%g", rate / 1000.0);
  const std::string command = std::string("lame --quiet -r -s ") + khz +
                              " --bitwidth 16 --signed --little-endian -m m --resample " + khz +
                              " -b 64 '" + (dir / "in.raw") + "' '" + (dir / "out.mp3") +
                              "' 2>/dev/null";
  // A failing encoder yields an empty vector.
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream mp3(dir / "out.mp3", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(mp3), {});
}

}  // namespace test
