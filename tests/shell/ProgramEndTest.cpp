// The system ends the program with a signal, or its sound device fails under
// it: the game ends (or goes on) as it should, and never hangs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ProgramRunner.h"
#include "tests/shell/ProgramEnd.h"

namespace {

// How a run that something ends from outside should finish.
void ExpectOrderlyEnd(const test::ScratchRun& run, const test::ProgramResult& result,
                      int expectedCode) {
  EXPECT_EQ(result.endSignal, 0) << "killed by signal " << result.endSignal << "\n"
                                 << result.errors;
  EXPECT_EQ(result.exitCode, expectedCode) << "-1: did not end within the bound\n" << result.errors;
  run.ExpectSettingsWhole();
}

// The last frame of a run that its window's close ended: the exit splash.
std::string ClosingFrame() {
  test::ScratchRun run;
  if (!run.Ready()) return {};
  std::ofstream(run.Dir() / "input.txt") << "3 close\n";
  const test::ProgramResult result = test::RunProgram(
      run.Env({{"PEMBLET_FIXED_STEP_MS", "40"}, {"PEMBLET_INPUT", run.Dir() / "input.txt"}}));
  return result.exitCode == 0 ? run.LastFrame() : std::string();
}

struct SignalCase {
  const char* name;
  int signal;
  // Real time holds the splash screens for their seconds, so that a signal
  // can come while one shows; otherwise the fixed-step clock runs the game.
  bool realTime;
  uint32_t frame;  // the signal goes once this frame has been presented
  uint32_t maxFrames;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

// Frames 0 and 1 are the start-up splash screens; the room stand-in follows.
// With a frame limit of 10, frame 10 is the exit splash of the close. The
// first splash is not held: it stays on the screen while start-up goes on,
// which is when its signal comes.
const SignalCase kSignalCases[] = {
    {"TermOnTheFirstSplash", SIGTERM, false, 0, 0}, {"HupOnTheSecondSplash", SIGHUP, true, 1, 0},
    {"TermInTheRoom", SIGTERM, false, 5, 0},        {"IntInTheRoom", SIGINT, false, 40, 0},
    {"HupInTheRoom", SIGHUP, false, 200, 0},        {"IntWhileItCloses", SIGINT, true, 10, 10},
};

class EndSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndSignalTest, EndsTheGameLikeAWindowClose) {
  const SignalCase& c = GetParam();
  const std::string closingFrame = ClosingFrame();
  ASSERT_FALSE(closingFrame.empty());
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  std::map<std::string, std::string> extra;
  if (!c.realTime) extra["PEMBLET_FIXED_STEP_MS"] = "40";
  if (c.maxFrames != 0) extra["PEMBLET_MAX_FRAMES"] = std::to_string(c.maxFrames);
  test::ProgramRunner program(run.Env(extra));
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(run.WaitForFrame(c.frame)) << program.Wait(0).errors;
  ASSERT_TRUE(program.Signal(c.signal));
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  ExpectOrderlyEnd(run, result, 0);
  EXPECT_EQ(run.LastFrame(), closingFrame) << "the close did not show the exit splash";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest, ::testing::ValuesIn(kSignalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sound device is SDL's disk driver writing into a pipe that the test
// reads: the device goes away when the test closes its end, and stops taking
// sound (its thread stuck in the write) when the test fills the pipe.
struct DeviceCase {
  const char* name;
  bool goesAway;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

const DeviceCase kDeviceCases[] = {{"DeviceGoesAway", true}, {"DeviceStopsTaking", false}};

class SoundDeviceLossTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(SoundDeviceLossTest, GameGoesOnAndStillEnds) {
  const DeviceCase& c = GetParam();
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  const std::string pipe = run.Dir() / "sound";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  test::ProgramRunner program(run.Env(
      {{"PEMBLET_FIXED_STEP_MS", "40"}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", pipe}}));
  ASSERT_TRUE(program.Start());
  // The device plays: sound comes through the pipe while the game runs.
  size_t heard = 0;
  char buffer[65536];
  ASSERT_TRUE(test::WaitWhileFramesCome(
      run.Dir() / "frames",
      [&] {
        const ssize_t n = read(reader, buffer, sizeof buffer);
        if (n > 0) heard += size_t(n);
        return heard > 0 && std::filesystem::exists(run.FramePath(20));
      },
      test::kEndBoundMs))
      << program.Wait(0).errors;
  int filler = -1;
  if (c.goesAway) {
    close(reader);
    reader = -1;
    EXPECT_TRUE(test::WaitUntil(
        [&] {
          return program.Errors().find("[Sound] The sound device failed") != std::string::npos;
        },
        10000))
        << "the device's loss went unnoticed";
  } else {
    filler = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    while (write(filler, buffer, sizeof buffer) > 0) {
    }
  }
  // The game goes on...
  uint32_t frame = 20;
  while (std::filesystem::exists(run.FramePath(frame + 1))) ++frame;
  EXPECT_TRUE(run.WaitForFrame(frame + 30)) << "the game stopped with its sound device";
  // ...and still ends when asked.
  ASSERT_TRUE(program.Signal(SIGTERM));
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  ExpectOrderlyEnd(run, result, 0);
  for (const int fd : {reader, filler}) {
    if (fd >= 0) close(fd);
  }
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundDeviceLossTest, ::testing::ValuesIn(kDeviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
