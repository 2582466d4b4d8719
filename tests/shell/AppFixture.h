#pragma once
// A started application on a program folder made for the test, running
// headless: the window, the memory image and the services exist, and frames
// are driven by hand.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Clock.h"
#include "shell/GameApp.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"

namespace test {

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The splash screens wait on the clock; a fixed-step clock lets the main
    // thread's waits pass at once.
    ClockSetFixedStep(40);
    ASSERT_TRUE(test::WriteTestDataSet(m_home.Path()));
    m_app = std::make_unique<CGameApp>();
    SetGameApp(m_app.get());
    ASSERT_TRUE(m_app->Init());
    ASSERT_TRUE(m_app->OnInit());
  }
  void TearDown() override {
    if (m_app) m_app->Close();
    SetGameApp(nullptr);
    m_app.reset();
    ClockSetFixedStep(0);
  }

  // Feeds one window message as the platform would deliver it; points are
  // in device (portrait) coordinates.
  void Send(uint32_t message, int x, int y) {
    m_app->ProcessWindowMessage(message, 0, MakeLParam(uint16_t(x), uint16_t(y)));
  }

  TempDir m_home;
  ScopedEnv m_homeEnv{"PEMBLET_HOME", m_home.Path()};
  ScopedEnv m_settingsEnv{"PEMBLET_SETTINGS", m_home / "settings"};
  ScopedEnv m_video{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<CGameApp> m_app;
};

}  // namespace test
