// The test controls that drive a whole run of the real program from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "tests/FrameDump.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"
#include "tests/objects/PngFrame.h"
#include "tools/lib/InterfaceArchives.h"
#include "tools/lib/TestDataSet.h"

namespace {

using Names = std::vector<std::string>;

class TestControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::WriteTestDataSet(m_home.Path())); }

  // A repeatable run on the fixed-step clock with the given script (none
  // when empty) and further controls; its frames go to `frames`.
  test::ProgramResult Run(const std::string& script, const test::TempDir& frames,
                          std::map<std::string, std::string> controls = {}) {
    controls["PEMBLET_HOME"] = m_home.Path();
    controls["PEMBLET_SETTINGS"] = m_home / "settings";
    controls["PEMBLET_FIXED_STEP_MS"] = "40";
    controls["PEMBLET_FRAMES"] = frames.Path();
    if (!script.empty()) {
      std::ofstream(m_home / "input.txt") << script;
      controls["PEMBLET_INPUT"] = m_home / "input.txt";
    }
    return test::RunProgram(controls);
  }

  test::TempDir m_home;
};

TEST_F(TestControlsTest, FramesEveryKeepsEveryNthFrameOfTheDump) {
  test::TempDir all, some;
  const test::ProgramResult full = Run("", all, {{"PEMBLET_MAX_FRAMES", "10"}});
  ASSERT_EQ(full.exitCode, 0) << full.errors;
  const test::ProgramResult thinned =
      Run("", some, {{"PEMBLET_MAX_FRAMES", "10"}, {"PEMBLET_FRAMES_EVERY", "3"}});
  ASSERT_EQ(thinned.exitCode, 0) << thinned.errors;
  // Ten frames and the closing splash: 0 to 10.
  ASSERT_EQ(test::SortedNames(all.Path()).size(), 11u);
  EXPECT_EQ(test::SortedNames(some.Path()), (Names{"frame-000000.png", "frame-000003.png",
                                                   "frame-000006.png", "frame-000009.png"}));
  for (const std::string& name : test::SortedNames(some.Path())) {
    EXPECT_EQ(test::ReadBytes(some / name), test::ReadBytes(all / name)) << name;
  }
}

// A scripted close before frame 5 closes the window as the frame limit
// would: the five frames 0 to 4, then the closing splash.
TEST_F(TestControlsTest, ScriptedCloseEndsTheRunLikeTheFrameLimit) {
  test::TempDir closed, limited;
  const test::ProgramResult byScript = Run("5 close\n", closed);
  ASSERT_EQ(byScript.exitCode, 0) << byScript.errors;
  const test::ProgramResult byLimit = Run("", limited, {{"PEMBLET_MAX_FRAMES", "5"}});
  ASSERT_EQ(byLimit.exitCode, 0) << byLimit.errors;
  const Names names = test::SortedNames(closed.Path());
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names.back(), "frame-000005.png");
  EXPECT_EQ(test::ReadAll(closed.Path()), test::ReadAll(limited.Path()));
  const std::vector<uint16_t> last = objtest::ReadPngFrame(closed / names.back(), 320, 240);
  ASSERT_EQ(last.size(), 320u * 240u);
  EXPECT_EQ(std::count(last.begin(), last.end(), tools::SplashColour(2)), 320 * 240);
}

// Every key name is taken and an unknown one is reported with its line. The
// keys change nothing yet, as no game runs: the frames are those of the same
// run without them.
TEST_F(TestControlsTest, ScriptedKeysAreTakenAndChangeNothingYet) {
  test::TempDir withKeys, without;
  const test::ProgramResult keyed =
      Run("2 key up\n2 key down\n2 key left\n2 key right\n"
          "3 key a\n3 key b\n3 key c\n3 key start\n"
          "4 key home\n"
          "6 close\n",
          withKeys);
  ASSERT_EQ(keyed.exitCode, 0) << keyed.errors;
  EXPECT_THAT(keyed.errors, test::NoSanitizerReport());
  const size_t report = keyed.errors.find("PEMBLET_INPUT");
  ASSERT_NE(report, std::string::npos) << keyed.errors;
  EXPECT_EQ(keyed.errors.substr(report, keyed.errors.find('\n', report) - report),
            "PEMBLET_INPUT:9: unknown key");
  EXPECT_EQ(keyed.errors.find("PEMBLET_INPUT", report + 1), std::string::npos) << keyed.errors;
  const test::ProgramResult plain = Run("6 close\n", without);
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  EXPECT_EQ(test::ReadAll(withKeys.Path()), test::ReadAll(without.Path()));
}

}  // namespace
