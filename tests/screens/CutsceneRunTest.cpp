// The real program on the test data set plays the opening cutscene: its
// picture in the dumped frames, its soundtrack on SDL's disk audio device.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/objects/PngFrame.h"
#include "tests/shell/ProgramEnd.h"
#include "tools/lib/ArchiveWriter.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/TestDataCutscenes.h"

namespace {

// The largest sample of a raw 16-bit recording.
int Loudest(const std::string& raw) {
  int loudest = 0;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    int16_t sample = 0;
    std::memcpy(&sample, raw.data() + i, sizeof sample);
    loudest = std::max(loudest, std::abs(int(sample)));
  }
  return loudest;
}

// The program mixes ahead of the sound device under the fixed-step clock
// and drops what the device cannot take yet; a long soundtrack keeps the
// cutscene on until the device, which writes at its own pace, has some of
// it.
TEST(CutsceneRunTest, TheOpeningCutsceneShowsItsPictureOverItsSoundtrack) {
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  // The cutscene archive again, with soundtracks of 30 s.
  tools::ArchiveWriter cutscenes;
  tools::AddSplashEntries(cutscenes);
  tools::AddCutscenePictures(cutscenes);
  ASSERT_TRUE(tools::AddCutsceneSoundtracks(cutscenes, 22050 * 30));
  ASSERT_TRUE(cutscenes.Write(run.Dir() / "Resources/PW44.mrf"));
  const std::string sound = run.Dir() / "sound.raw";
  test::ProgramRunner program(run.Env({
      {"PEMBLET_FIXED_STEP_MS", "40"},
      {"SDL_AUDIODRIVER", "disk"},
      {"SDL_DISKAUDIOFILE", sound},
  }));
  ASSERT_TRUE(program.Start());
  const bool heard = test::WaitWhileFramesCome(
      run.Dir() / "frames", [&] { return Loudest(test::ReadBytes(sound)) > 2000; },
      test::kEndBoundMs);
  EXPECT_TRUE(heard) << "the soundtrack was not heard";
  ASSERT_TRUE(run.WaitForFrame(25));
  ASSERT_TRUE(program.Signal(SIGTERM));
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
  // After the splash pictures, the first picture of the opening fills the
  // screen.
  const uint16_t colour = tools::CutscenePictureColour(0x4E800);
  for (const uint32_t frame : {10u, 18u, 25u}) {
    const std::vector<uint16_t> pixels = objtest::ReadPngFrame(run.FramePath(frame), 320, 240);
    ASSERT_EQ(pixels.size(), 320u * 240u) << frame;
    EXPECT_EQ(pixels[120 * 320 + 300], colour) << "frame " << frame;
    EXPECT_EQ(pixels[5 * 320 + 5], colour) << "frame " << frame;
  }
}

}  // namespace
