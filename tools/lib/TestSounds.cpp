/*
 * Builds small MP3 files for tests by running the command-line `lame` encoder on synthesized
 * samples. Render turns a list of tone and silence parts into 16-bit PCM. Encode writes that PCM
 * to a raw file in a fresh scratch folder, runs `lame` on it through the shell and reads the MP3
 * bytes back. The folder is removed when Encode returns. MakeMp3 encodes mono with the gapless
 * tag. MakeLongMp3 encodes once without the tag and repeats the bytes. MakeStereoMp3 interleaves
 * two renders before encoding.
 */
#include "tools/lib/TestSounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tools {

namespace {

namespace fs = std::filesystem;

std::vector<int16_t> Render(uint32_t rate, const std::vector<SoundPart>& parts) {
  std::vector<int16_t> samples;
  for (const SoundPart& part : parts) {
    for (uint32_t i = 0; i < part.frames; ++i) {
      // t is the running sample index across all parts, not within the part, so the sine's phase
      // carries on from one tone part into the next. At 44100 Hz one 441 Hz period is exactly 100
      // samples.
      const double t = double(samples.size());
      const double value =
          part.tone ? 32768.0 * part.level * std::sin(2 * M_PI * 441.0 * t / rate) : 0;
      samples.push_back(static_cast<int16_t>(std::lround(value)));
    }
  }
  return samples;
}

// A scratch folder of its own under the system's temporary folder, removed
// with the object.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    std::error_code error;
    do {
      m_path = base / ("pemblet-lame-" + std::to_string(random()));
    } while (!fs::create_directory(m_path, error) && !error);
  }
  ~ScratchDir() {
    std::error_code error;
    fs::remove_all(m_path, error);
  }
  // Gives a string path for a file inside the folder, used both for the file streams and inside
  // the shell command.
  std::string operator/(const char* name) const { return (m_path / name).string(); }

 private:
  fs::path m_path;
};

// Encodes interleaved 16-bit samples; `mode` is lame's channel mode, `tag`
// whether the stream starts with the encoder's gapless tag.
std::vector<uint8_t> Encode(uint32_t rate, const std::vector<int16_t>& samples, const char* mode,
                            bool tag = true) {
  // The scratch folder lives only for this call, so both the raw input and the MP3 output are
  // deleted once the bytes are read back.
  ScratchDir dir;
  {
    std::ofstream raw(dir / "in.raw", std::ios::binary);
    raw.write(reinterpret_cast<const char*>(samples.data()),
              std::streamsize(samples.size() * sizeof(int16_t)));
  }
  char khz[16];
  // %g prints the rate in kHz without trailing zeros: 44100 gives "44.1" and 16000 gives "16". The
  // same text is passed as both the input rate and the resample rate, so the encoder does not
  // change the rate.
  std::snprintf(khz, sizeof(khz), "%g", rate / 1000.0);
  const std::string command = std::string("lame --quiet -r -s ") + khz +
                              " --bitwidth 16 --signed --little-endian -m " + mode +
                              " --resample " + khz + (tag ? "" : " -t") + " -b 64 '" +
                              (dir / "in.raw") + "' '" + (dir / "out.mp3") + "' 2>/dev/null";
  // Any nonzero status from the shell or the encoder gives an empty vector; the encoder's error
  // output is discarded by the command.
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream mp3(dir / "out.mp3", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(mp3), {});
}

}  // namespace

std::vector<uint8_t> MakeMp3(uint32_t rate, const std::vector<SoundPart>& parts) {
  return Encode(rate, Render(rate, parts), "m");
}

std::vector<uint8_t> MakeLongMp3(uint32_t rate, const std::vector<SoundPart>& piece, int repeats) {
  const std::vector<uint8_t> once = Encode(rate, Render(rate, piece), "m", false);
  std::vector<uint8_t> stream;
  // When encoding failed, `once` is empty and the loop never runs, so the result is empty rather
  // than a stream of nothing.
  for (int i = 0; i < repeats && !once.empty(); ++i)
    stream.insert(stream.end(), once.begin(), once.end());
  return stream;
}

std::vector<uint8_t> MakeStereoMp3(uint32_t rate, const std::vector<SoundPart>& left,
                                   const std::vector<SoundPart>& right) {
  const std::vector<int16_t> l = Render(rate, left);
  const std::vector<int16_t> r = Render(rate, right);
  // Both channels must render to the same number of samples; otherwise nothing is encoded and the
  // result is empty.
  if (l.size() != r.size()) return {};
  std::vector<int16_t> interleaved;
  // Samples are interleaved as left, right pairs, the layout `lame` expects for raw stereo input
  // in mode "s".
  for (size_t i = 0; i < l.size(); ++i) interleaved.insert(interleaved.end(), {l[i], r[i]});
  return Encode(rate, interleaved, "s");
}

}  // namespace tools
