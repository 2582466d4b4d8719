// The real program on the test data set says a line: a new game's arrival
// has the hero say line 2001, whose subtitle shows in the dumped frames
// while its recording from the speech archive is loud on SDL's disk audio
// device.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/objects/PngFrame.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/TestDataSet.h"

namespace {

// Line 2001 keeps the text archive's default colour, white.
constexpr uint16_t kSubtitleColour = 0xFFFF;
// A frame of the arrival before the line is said, and the hub's background
// of a new game's arrival.
constexpr uint32_t kBeforeTheLine = 150;
constexpr uint32_t kArrivalBackground = 0x2000B;
// The hero stands in the middle of the screen, hidden through the arrival:
// the subtitle stands over his head, this box holds it.
constexpr int kSubtitleLeft = 100;
constexpr int kSubtitleRight = 220;
constexpr int kSubtitleTop = 95;
constexpr int kSubtitleBottom = 135;

// With music and effects silent and speech at full volume, the cutscene's
// soundtrack peaks at half of full scale; the arrival's recording alone
// comes above the mid-point between that and its own peak.
constexpr int kVoiceThreshold = int(32767 * (0.5 + tools::kArrivalVoiceLevel) / 2);

// What the sound device has written so far, read as it grows: its loudest
// 16-bit sample.
class DeviceOutput {
 public:
  explicit DeviceOutput(std::string path) : m_path(std::move(path)) {}

  int Loudest() {
    const std::string bytes = test::ReadBytes(m_path);
    for (; m_read + 2 <= bytes.size(); m_read += 2) {
      int16_t sample = 0;
      std::memcpy(&sample, bytes.data() + m_read, sizeof sample);
      m_loudest = std::max(m_loudest, std::abs(int(sample)));
    }
    return m_loudest;
  }

 private:
  std::string m_path;
  size_t m_read = 0;
  int m_loudest = 0;
};

// The index of the newest frame in the dump, -1 for none.
int NewestFrame(const std::string& dir) {
  const std::vector<std::string> names = test::SortedNames(dir);
  if (names.empty()) return -1;
  return std::atoi(names.back().c_str() + std::strlen("frame-"));
}

// The subtitle's pixels in a frame: how many, and whether all stand in the
// box over the hero's head, centred on him.
struct SubtitlePixels {
  size_t count = 0;
  bool inBox = true;
  int left = 320, right = -1;
};

SubtitlePixels FindSubtitle(const std::vector<uint16_t>& pixels) {
  SubtitlePixels found;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (pixels[size_t(y) * 320 + size_t(x)] != kSubtitleColour) continue;
      ++found.count;
      found.inBox = found.inBox && x >= kSubtitleLeft && x <= kSubtitleRight && y >= kSubtitleTop &&
                    y <= kSubtitleBottom;
      found.left = std::min(found.left, x);
      found.right = std::max(found.right, x);
    }
  }
  return found;
}

// The sound device writes at its own pace, behind the program's mix; the
// recording is long and the arrival says its line again as soon as it
// ends, so whenever the recording reaches the device the frame the program
// presents then is one of the line's.
TEST(SubtitleRunTest, TheArrivalsLineShowsItsSubtitleWhileItsRecordingIsLoud) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  std::ofstream(run.Dir() / "settings/settings")
      << "Software\\Q-Varnex\\PembletWistaine PDA\\SpeechText=1\n"
      << "Software\\Q-Varnex\\PembletWistaine PDA\\SpeechVolume=255\n"
      << "Software\\Q-Varnex\\PembletWistaine PDA\\MusicVolume=0\n"
      << "Software\\Q-Varnex\\PembletWistaine PDA\\EffectVolume=0\n";
  const std::string sound = run.Dir() / "sound.raw";
  const std::string frames = run.Dir() / "frames";
  test::ProgramRunner program(run.Env({
      {"PEMBLET_FIXED_STEP_MS", "40"},
      {"SDL_AUDIODRIVER", "disk"},
      {"SDL_DISKAUDIOFILE", sound},
  }));
  ASSERT_TRUE(program.Start());
  DeviceOutput output(sound);
  int heardAt = -1;
  const bool heard = test::WaitWhileFramesCome(
      frames,
      [&] {
        if (output.Loudest() <= kVoiceThreshold) return false;
        heardAt = NewestFrame(frames);
        return true;
      },
      test::kEndBoundMs);
  // The frame being written when the recording was heard is whole once the
  // next one is there.
  const bool onward = heard && run.WaitForFrame(uint32_t(heardAt) + 1);
  ASSERT_TRUE(program.Signal(SIGTERM));
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
  ASSERT_TRUE(heard) << "the recording was not heard; loudest " << output.Loudest();
  ASSERT_TRUE(onward) << "the program stopped after frame " << heardAt;

  // Before the line, the arrival shows no subtitle.
  const std::vector<uint16_t> before =
      objtest::ReadPngFrame(run.FramePath(kBeforeTheLine), 320, 240);
  ASSERT_EQ(before.size(), 320u * 240u);
  EXPECT_GT(std::count(before.begin(), before.end(), tools::PlaceholderColour(kArrivalBackground)),
            320 * 240 / 2);
  EXPECT_EQ(FindSubtitle(before).count, 0u);
  // While the recording is loud, the line's text stands over the hero.
  ASSERT_GT(heardAt, int(kBeforeTheLine));
  const std::vector<uint16_t> said = objtest::ReadPngFrame(run.FramePath(heardAt), 320, 240);
  ASSERT_EQ(said.size(), 320u * 240u);
  const SubtitlePixels subtitle = FindSubtitle(said);
  EXPECT_GT(subtitle.count, 50u) << "no subtitle in frame " << heardAt;
  EXPECT_TRUE(subtitle.inBox) << "frame " << heardAt;
  EXPECT_NEAR((subtitle.left + subtitle.right) / 2, 160, 8) << "frame " << heardAt;
}

}  // namespace
