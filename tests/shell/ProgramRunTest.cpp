/*
 * Starts the real program as a child process with PEMBLET_* variables pointing at temporary
 * folders and judges it by exit code, error output and dumped frames. The cases cover a home with
 * no resources, a scripted run that must repeat frame for frame, the single-instance lock of a
 * program folder, and a text archive read with a foreign key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"

namespace {

// The home gets no test data set, so start-up must fail by itself with a nonzero code, not -1 from
// the runner's bound.
TEST(ProgramRunTest, WithoutResourcesItSaysSoAndFails) {
  test::TempDir home;
  const test::ProgramResult result =
      test::RunProgram({{"PEMBLET_HOME", home.Path()}, {"PEMBLET_SETTINGS", home / "settings"}});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.exitCode, -1) << "did not end by itself";
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
  EXPECT_NE(result.errors.find("Game not installed correctly"), std::string::npos) << result.errors;
}

TEST(ProgramRunTest, ScriptedRunEndsByItselfAndRepeatsItsFrames) {
  test::TempDir home;
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  {
    std::ofstream script(home / "input.txt");
    // Each line gives a frame number, an event and a position, and a # starts a comment, as the
    // trailing one on the double tap shows.
    script << "# a tap, a drag and a double tap\n"
           << "3 down 100 120\n4 up 100 120\n"
           << "8 down 20 20\n9 move 60 40\n10 move 200 200\n11 up 200 200\n"
           << "15 double 300 10   # far right\n";
  }
  // Two runs with the same script, the 40 ms fixed step and a limit of 25 frames must dump
  // identical frame lists into separate folders.
  std::vector<std::string> runs[2];
  for (auto& frames : runs) {
    test::TempDir out;
    const test::ProgramResult result = test::RunProgram({
        {"PEMBLET_HOME", home.Path()},
        {"PEMBLET_SETTINGS", home / "settings"},
        {"PEMBLET_INPUT", home / "input.txt"},
        {"PEMBLET_FIXED_STEP_MS", "40"},
        {"PEMBLET_FRAMES", out.Path()},
        {"PEMBLET_MAX_FRAMES", "25"},
    });
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    frames = test::ReadAll(out.Path());
  }
  EXPECT_GE(runs[0].size(), 25u);
  EXPECT_EQ(runs[0], runs[1]);
  // The input shows: the picture changes with the pen.
  EXPECT_NE(runs[0][2], runs[0][5]);
}

// The first game is held still while the second starts, so that it is
// certainly running then however slow the machine.
TEST(ProgramRunTest, SecondStartBeepsAndLeavesTheFirstAlone) {
  test::TempDir home;
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  test::TempDir out;
  test::TempDir runtime;
  const std::map<std::string, std::string> env{{"PEMBLET_HOME", home.Path()},
                                               {"PEMBLET_SETTINGS", home / "settings"},
                                               {"XDG_RUNTIME_DIR", runtime.Path()}};
  // Only the first run dumps frames and stops after 3 of them. It has no fixed step, and its
  // frames serve only to show that it holds the lock.
  std::map<std::string, std::string> firstEnv = env;
  firstEnv["PEMBLET_FRAMES"] = out.Path();
  firstEnv["PEMBLET_MAX_FRAMES"] = "3";
  test::ProgramRunner first(firstEnv);
  ASSERT_TRUE(first.Start());
  // Its first frame comes after it took the lock.
  ASSERT_TRUE(test::WaitUntil([&] { return !test::SortedNames(out.Path()).empty(); }));
  ASSERT_TRUE(first.Pause());

  // Same home and runtime folder as the paused first run, so it meets the lock: it beeps and still
  // exits with 0.
  const test::ProgramResult second = test::RunProgram(env);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_NE(second.errors.find("beep"), std::string::npos) << second.errors;

  ASSERT_TRUE(first.Resume());
  const test::ProgramResult result = first.Wait(60000);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  // The folder is free again.
  std::map<std::string, std::string> thirdEnv = env;
  thirdEnv["PEMBLET_FIXED_STEP_MS"] = "40";
  thirdEnv["PEMBLET_MAX_FRAMES"] = "1";
  const test::ProgramResult third = test::RunProgram(thirdEnv);
  EXPECT_EQ(third.exitCode, 0) << third.errors;
  EXPECT_EQ(third.errors.find("beep"), std::string::npos) << third.errors;
  EXPECT_TRUE(test::SortedNames(runtime.Path()).empty());
}

// The real program on a text archive enciphered with another key than its
// own: it says "Wrong language version" and ends by itself.
TEST(ProgramRunTest, AnotherKeysTextArchiveStopsWithWrongLanguageVersion) {
  test::TempDir home;
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  // Home, config and runtime all point into the scratch folder, so nothing outside it is touched.
  const std::map<std::string, std::string> env = {
      {"PEMBLET_HOME", home.Path()},
      {"PEMBLET_SETTINGS", home / "settings"},
      {"HOME", home.Path()},
      {"XDG_CONFIG_HOME", home / "config"},
      {"XDG_RUNTIME_DIR", home.Path()},
      {"PEMBLET_MAX_FRAMES", "5"},
      {"PEMBLET_FIXED_STEP_MS", "40"},
  };
  // A run with the program's own key first shows that the data set itself starts cleanly.
  test::ProgramResult result = test::RunProgram(env);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // The copy differs only in PEMBLET_TEXT_KEY, so the failure can come only from the text
  // archive's key.
  auto other = env;
  other["PEMBLET_TEXT_KEY"] = "AnotherKey012345:000102030405060708090a0b0c0d0e0f";
  result = test::RunProgram(other);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.exitCode, -1) << "did not end by itself";
  EXPECT_NE(result.errors.find("Wrong language version"), std::string::npos) << result.errors;
  EXPECT_EQ(result.errors.find("Sanitizer"), std::string::npos) << result.errors;
  EXPECT_EQ(result.errors.find("Tq4v"), std::string::npos) << "the key is never shown";
  EXPECT_EQ(result.errors.find("AnotherKey"), std::string::npos) << "the key is never shown";
}

}  // namespace
