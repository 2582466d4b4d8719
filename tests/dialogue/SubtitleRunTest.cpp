// The real program on the test data set says a line: a new game's arrival
// has the hero say line 2001 once a second, whose subtitle reads "Where am
// I?" in the dumped frames for as long as its recording from the speech
// archive plays, and that recording is loud on SDL's disk audio device.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/TextInFrame.h"
#include "tests/objects/PngFrame.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/ManifestWriter.h"
#include "tools/lib/TestDataSet.h"

namespace {

// Line 2001, in the text archive's default colour, white.
const std::string kLine = "Where am I?";
constexpr uint16_t kSubtitleColour = 0xFFFF;
// A frame of the arrival before the line is said, and the hub's background
// of a new game's arrival.
constexpr uint32_t kBeforeTheLine = 150;
constexpr uint32_t kArrivalBackground = 0x2000B;
// Under the fixed-step clock each frame is 40 ms of the program's time,
// and the program mixes its sound by that clock: the recording holds the
// line for its own length (plus the encoder's padding and a closing
// frame), where the text alone would hold it 2100 ms.
constexpr int kFrameMs = 40;
constexpr int kRecordingFrames = int(tools::kArrivalVoiceFrames * 1000 / 22050 / kFrameMs);
constexpr int kSlackFrames = 3;
// Enough frames for the arrival to say the line and end it, and a bound
// on a run that never gets there.
constexpr uint32_t kEnoughFrames = 600;
constexpr int kMaxFrames = 3000;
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

// The sound device writes at its own pace, behind the program's mix, so the
// run goes on until the recording has reached it; the frames, made by the
// program's own clock, show when the line was said and for how long.
TEST(SubtitleRunTest, TheArrivalsLineShowsItsSubtitleForAsLongAsItsRecordingPlays) {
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
      {"PEMBLET_FIXED_STEP_MS", std::to_string(kFrameMs)},
      {"PEMBLET_MAX_FRAMES", std::to_string(kMaxFrames)},
      {"SDL_AUDIODRIVER", "disk"},
      {"SDL_DISKAUDIOFILE", sound},
  }));
  ASSERT_TRUE(program.Start());
  DeviceOutput output(sound);
  const bool heard = test::WaitWhileFramesCome(
      frames, [&] { return output.Loudest() > kVoiceThreshold; }, test::kEndBoundMs);
  const bool enough = run.WaitForFrame(kEnoughFrames);
  program.Signal(SIGTERM);
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
  ASSERT_TRUE(heard) << "the recording was not heard; loudest " << output.Loudest();
  ASSERT_TRUE(enough) << "the program stopped before frame " << kEnoughFrames;

  const auto frame = [&](uint32_t number) {
    return objtest::ReadPngFrame(run.FramePath(number), 320, 240);
  };
  // Before the line, the arrival shows no subtitle.
  const std::vector<uint16_t> before = frame(kBeforeTheLine);
  ASSERT_EQ(before.size(), 320u * 240u);
  EXPECT_GT(std::count(before.begin(), before.end(), tools::PlaceholderColour(kArrivalBackground)),
            320 * 240 / 2);
  EXPECT_FALSE(test::FindText(before, kLine, kSubtitleColour).has_value());
  // The first time the line is said: the frames that show it.
  uint32_t said = 0;
  uint32_t ended = 0;
  std::optional<test::TextSpot> subtitle;
  for (uint32_t number = kBeforeTheLine; number <= kEnoughFrames && ended == 0; ++number) {
    const auto spot = test::FindText(frame(number), kLine, kSubtitleColour);
    if (spot && said == 0) {
      said = number;
      subtitle = spot;
    }
    if (!spot && said != 0) ended = number;
  }
  ASSERT_NE(said, 0u) << "\"" << kLine << "\" not read up to frame " << kEnoughFrames;
  ASSERT_NE(ended, 0u) << "the line did not end by frame " << kEnoughFrames;
  EXPECT_GE(int(ended - said), kRecordingFrames) << "from frame " << said;
  EXPECT_LE(int(ended - said), kRecordingFrames + kSlackFrames) << "from frame " << said;
  // The line's text stands over the hero.
  const int width = int(kLine.size()) * tools::kFontWidth;
  EXPECT_GE(subtitle->x, kSubtitleLeft);
  EXPECT_LE(subtitle->x + width, kSubtitleRight);
  EXPECT_GE(subtitle->y, kSubtitleTop);
  EXPECT_LE(subtitle->y + tools::kFontHeight, kSubtitleBottom);
  EXPECT_NEAR(subtitle->x + width / 2, 160, 8) << "centred over the hero";
}

}  // namespace
