#include <gtest/gtest.h>

#include <memory>

#include "platform/Clock.h"
#include "shell/GameApp.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/TestSupport.h"
#include "tools/lib/ProgramFolder.h"
#include "tools/lib/TestDataSet.h"

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ClockSetFixedStep(40); }
  void TearDown() override {
    if (m_app) m_app->Close();
    SetGameApp(nullptr);
    m_app.reset();
    ClockSetFixedStep(0);
  }
  bool Start() {
    m_app = std::make_unique<CGameApp>();
    SetGameApp(m_app.get());
    return m_app->Init() && m_app->OnInit();
  }
  void ExpectNoServices() {
    EXPECT_EQ(m_app->GetArchiveManager(), nullptr);
    EXPECT_EQ(m_app->GetDisplay(), nullptr);
    EXPECT_EQ(m_app->GetViewport(), nullptr);
    EXPECT_EQ(m_app->GetSoundSystem(), nullptr);
    EXPECT_EQ(m_app->GetCursor(), nullptr);
    EXPECT_EQ(m_app->GetGameScreen(), nullptr);
  }

  test::TempDir m_home;
  test::ScopedEnv m_homeEnv{"PEMBLET_HOME", m_home.Path()};
  // Set for the whole test: closing the application in TearDown saves the
  // settings.
  test::ScopedEnv m_settingsEnv{"PEMBLET_SETTINGS", m_home / "settings"};
  test::ScopedEnv m_video{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<CGameApp> m_app;
};

TEST_F(StartUpTest, IncompleteDataFilesCreateNoService) {
  ASSERT_TRUE(tools::WritePlaceholderArchives(m_home.Path(), std::vector<uint64_t>(42, 64)));
  EXPECT_FALSE(Start());
  ExpectNoServices();
}

TEST_F(StartUpTest, FailurePartWayStopsWhatHadStarted) {
  // The settings store cannot be opened: start-up fails at the settings, after
  // the archive manager, the image registry and the sound system started.
  test::ScopedEnv settings("PEMBLET_SETTINGS", "/proc/no-such-folder/settings");
  ASSERT_TRUE(tools::WriteTestDataSet(m_home.Path()));
  EXPECT_FALSE(Start());
  ExpectNoServices();
}

TEST(StartUpRunTest, FailurePartWayEndsTheProgramCleanly) {
  test::TempDir home;
  ASSERT_TRUE(tools::WriteTestDataSet(home.Path()));
  const test::ProgramResult result = test::RunProgram(
      {{"PEMBLET_HOME", home.Path()}, {"PEMBLET_SETTINGS", "/proc/no-such-folder/settings"}});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.exitCode, -1) << "did not end by itself";
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
}

}  // namespace
