/*
 * Starts CGameApp the way the program does: Init, then OnInit, with the app registered through
 * SetGameApp. A start-up that fails anywhere must leave every service getter null. A good data set
 * must bring up the game database from the text archive. Stop closes, unregisters and frees the
 * app in that order, also between rounds. The last test runs the whole program as a child process
 * instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/BuiltinTexts.h"
#include "dialogue/GameDatabase.h"
#include "platform/Clock.h"
#include "platform/Secrets.h"
#include "shell/GameApp.h"
#include "tests/ProgramRunner.h"
#include "tests/SanitizerReport.h"
#include "tests/TestDataCache.h"
#include "tests/TestSupport.h"
#include "tools/lib/ContainerWriter.h"
#include "tools/lib/ProgramFolder.h"
#include "tools/lib/TestDataSet.h"
#include "tools/lib/TextArchiveWriter.h"
#include "world/GameState.h"

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ClockSetFixedStep(40); }
  void TearDown() override {
    // Stopping first lets the closing app, which saves its settings, still run on the fixed clock.
    Stop();
    ClockSetFixedStep(0);
  }
  void Stop() {
    // Close runs only on an app that exists. SetGameApp(nullptr) comes before reset so the
    // registered app never points at a freed object.
    if (m_app) m_app->Close();
    SetGameApp(nullptr);
    m_app.reset();
  }
  bool Start() {
    m_app = std::make_unique<CGameApp>();
    SetGameApp(m_app.get());
    // OnInit runs only when Init succeeded. A failure in either gives false and leaves the app in
    // place for ExpectNoServices to inspect.
    return m_app->Init() && m_app->OnInit();
  }
  // After a failed start every service must be null, meaning whatever had started has been stopped
  // and released again.
  void ExpectNoServices() {
    EXPECT_EQ(m_app->GetArchiveManager(), nullptr);
    EXPECT_EQ(m_app->GetDisplay(), nullptr);
    EXPECT_EQ(m_app->GetViewport(), nullptr);
    EXPECT_EQ(m_app->GetSoundSystem(), nullptr);
    EXPECT_EQ(m_app->GetCursor(), nullptr);
    EXPECT_EQ(m_app->GetGameScreen(), nullptr);
    EXPECT_EQ(m_app->GetGameState(), nullptr);
    EXPECT_EQ(m_app->GetGameDatabase(), nullptr);
    EXPECT_EQ(m_app->GetBuiltinTexts(), nullptr);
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
  // 42 archives is one short of the 43 the data-file check wants, so start-up fails before any
  // service exists.
  ASSERT_TRUE(tools::WritePlaceholderArchives(m_home.Path(), std::vector<uint64_t>(42, 64)));
  EXPECT_FALSE(Start());
  ExpectNoServices();
}

TEST_F(StartUpTest, FailurePartWayStopsWhatHadStarted) {
  // The settings store cannot be opened: start-up fails at the settings, after
  // the archive manager, the image registry and the sound system started.
  test::ScopedEnv settings("PEMBLET_SETTINGS", "/proc/no-such-folder/settings");
  // A complete data set lets start-up get past the data files, so it fails only at the settings.
  ASSERT_TRUE(test::WriteTestDataSet(m_home.Path()));
  EXPECT_FALSE(Start());
  ExpectNoServices();
}

TEST_F(StartUpTest, StartUpReadsTheGameDatabaseFromTheTextArchive) {
  test::ScopedEnv settings("PEMBLET_SETTINGS", m_home / "settings");
  ASSERT_TRUE(test::WriteTestDataSet(m_home.Path()));
  ASSERT_TRUE(Start());
  ASSERT_NE(m_app->GetGameState(), nullptr);
  ASSERT_NE(m_app->GetBuiltinTexts(), nullptr);
  const CGameDatabase* database = m_app->GetGameDatabase();
  ASSERT_NE(database, nullptr);
  const tools::TextTables tables = tools::TestDataTexts();
  EXPECT_EQ(database->GetObjectCount(), tables.names.size());
  EXPECT_EQ(database->GetTextCount(), tables.texts.size());
  // The voice id packs the name's parts into fields. Here 1 sits in the top byte, the 5 of L05 at
  // bit 16 and up, and the 1 of 0001 in the low bits, giving 0x01050001.
  EXPECT_EQ(database->GetVoiceId(u"HERO_L05_0001"), (1u << 24) | (5u << 16) | 1u);
}

// A text archive that is not this build's (another key) or is damaged stops
// start-up at the game database; what had started is stopped again.
TEST_F(StartUpTest, AForeignOrDamagedTextArchiveStopsStartUp) {
  test::ScopedEnv settings("PEMBLET_SETTINGS", m_home / "settings");
  // The data set's tables with a link record that runs past its table.
  const tools::TextTables tables = tools::TestDataTexts();
  std::vector<uint8_t> links = tools::LinkTable(tables.links);
  links[0] += 1;
  const std::vector<uint8_t> damaged = tools::TextArchiveImage(
      tools::TextTable(tables.texts), tools::ObjectNameTable(tables.names), links);
  const uint8_t otherKey[16] = {'A', 'n', 'o', 't', 'h', 'e', 'r', 'K',
                                'e', 'y', '0', '1', '2', '3', '4', '5'};
  const uint8_t iv[16] = {1};
  // Round 0 seals the real tables with another key, and round 1 seals the damaged tables with this
  // build's key. Each round rewrites the data set first, so only PW41.mrf differs.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(test::WriteTestDataSet(m_home.Path()));
    const std::string path = m_home / "Resources/PW41.mrf";
    if (round == 0) {
      ASSERT_TRUE(tools::WriteTextArchive(path, tools::TestDataTexts(), otherKey, iv));
    } else {
      TextArchiveKey key;
      ASSERT_TRUE(GetTextArchiveKey(key));
      ASSERT_TRUE(tools::WriteContainer(path, damaged,
                                        reinterpret_cast<const uint8_t*>(key.keyText), key.iv));
      ClearTextArchiveKey(key);
    }
    EXPECT_FALSE(Start()) << round;
    ExpectNoServices();
    // Each round needs a fresh app, so the failed one is closed and released before the next.
    Stop();
  }
}

// Runs the real program with an unopenable settings store. It must exit nonzero on its own, where
// -1 means it had to be ended, and leave no sanitizer report.
TEST(StartUpRunTest, FailurePartWayEndsTheProgramCleanly) {
  test::TempDir home;
  ASSERT_TRUE(test::WriteTestDataSet(home.Path()));
  const test::ProgramResult result = test::RunProgram(
      {{"PEMBLET_HOME", home.Path()}, {"PEMBLET_SETTINGS", "/proc/no-such-folder/settings"}});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.exitCode, -1) << "did not end by itself";
  EXPECT_THAT(result.errors, test::NoSanitizerReport());
}

}  // namespace
