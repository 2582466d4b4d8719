// The game runs on a real display server, which then fails under it: the
// server ends, cuts the game's connection, or has the game's window destroyed
// by another client. The game must close in order and end with a failure
// status.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/PrivateXServer.h"
#include "tests/ProgramRunner.h"
#include "tests/shell/ProgramEnd.h"

namespace {

enum class Failure { ServerEnds, ConnectionCut, WindowDestroyed };

struct LossCase {
  const char* name;
  Failure failure;
  uint32_t frame;  // the display fails once this frame has been presented
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

// Frames 0 and 1 are the start-up splash screens; the room stand-in follows.
const LossCase kLossCases[] = {
    {"ServerEndsOnTheFirstSplash", Failure::ServerEnds, 0},
    {"ServerEndsInTheRoom", Failure::ServerEnds, 12},
    {"ServerEndsLater", Failure::ServerEnds, 150},
    {"ConnectionCutInTheRoom", Failure::ConnectionCut, 30},
    {"WindowDestroyedInTheRoom", Failure::WindowDestroyed, 30},
};

class DisplayLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(DisplayLossTest, GameClosesAndFails) {
  const LossCase& c = GetParam();
  if (!test::XvfbInstalled())
    GTEST_SKIP() << "Xvfb is not installed: the display loss is not tried";
  test::PrivateXServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  test::ScratchRun run;
  ASSERT_TRUE(run.Ready());
  test::ProgramRunner program(run.Env({{"SDL_VIDEODRIVER", "x11"},
                                       {"DISPLAY", server.Display()},
                                       {"PEMBLET_FIXED_STEP_MS", "40"}}));
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(run.WaitForFrame(c.frame)) << program.Wait(0).errors;
  switch (c.failure) {
    case Failure::ServerEnds: server.Stop(); break;
    case Failure::ConnectionCut: ASSERT_TRUE(server.CutFirstClient()); break;
    case Failure::WindowDestroyed: ASSERT_TRUE(server.DestroyFirstWindow()); break;
  }
  const test::ProgramResult result = program.Wait(test::kEndBoundMs);
  EXPECT_EQ(result.endSignal, 0) << "killed by signal " << result.endSignal << "\n"
                                 << result.errors;
  EXPECT_EQ(result.exitCode, 1) << "-1: did not end within the bound\n" << result.errors;
  EXPECT_NE(result.errors.find("[Display]"), std::string::npos) << result.errors;
  run.ExpectSettingsWhole();
}

INSTANTIATE_TEST_SUITE_P(Display, DisplayLossTest, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
