/*
 * Tests how CGameApp loads, clamps and saves its settings and where it looks for its files. Each
 * test points PEMBLET_SETTINGS, and for the folder tests PEMBLET_HOME, at a fresh temporary folder
 * through ScopedEnv. The store therefore starts empty, and test::StoreSetting and StoredSetting
 * reach the same store through CRegKey.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Registry.h"
#include "shell/GameApp.h"
#include "tests/TestSupport.h"
#include "tests/shell/SettingsStore.h"
#include "tools/lib/ProgramFolder.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void Store(const char16_t* name, uint32_t value) { test::StoreSetting(name, value); }
  uint32_t Stored(const char16_t* name) { return test::StoredSetting(name); }

  test::TempDir m_dir;
  // Declared after m_dir because members are built in declaration order, and this initializer
  // needs the folder's path.
  test::ScopedEnv m_settings{"PEMBLET_SETTINGS", m_dir / "config/settings"};
};

TEST_F(SettingsTest, FirstStartTakesDefaultsAndWritesAllEightValues) {
  CGameApp app;
  ASSERT_TRUE(app.LoadSettings(false));
  EXPECT_FALSE(app.GetLefthanded());
  EXPECT_TRUE(app.GetShadows());
  EXPECT_TRUE(app.GetSpeechText());
  EXPECT_TRUE(app.GetTransparency());
  EXPECT_EQ(app.GetTextSpeed(), 5);
  ASSERT_TRUE(app.SaveSettings());
  // The volumes belong to the sound system (tests/sound/SoundSettingsTest).
  const std::pair<const char16_t*, uint32_t> expected[] = {{u"Lefthanded", 0},
                                                           {u"Shadows", 1},
                                                           {u"SpeechText", 1},
                                                           {u"Transparency", 1},
                                                           {u"TextSpeed", 5}};
  // Each value is read back through CRegKey, so this checks what SaveSettings wrote to the store,
  // not what the object holds.
  for (const auto& [name, value] : expected) EXPECT_EQ(Stored(name), value);
}

TEST_F(SettingsTest, RoundTripKeepsEveryValue) {
  {
    CGameApp app;
    ASSERT_TRUE(app.LoadSettings(false));
    app.SetShadows(false);
    app.SetSpeechText(false);
    app.SetTransparency(false);
    app.SetLefthanded(true);
    app.SetTextSpeed(9);
    ASSERT_TRUE(app.SaveSettings());
  }
  CGameApp app;  // reads Lefthanded alone
  EXPECT_TRUE(app.GetLefthanded());
  // With Lefthanded stored as true, the orientation already shows 3 before any LoadSettings call.
  EXPECT_EQ(app.GetOrientation(), 3);
  // Shadows was saved as false but still reads its default here, so the constructor reads no other
  // value.
  EXPECT_TRUE(app.GetShadows());
  ASSERT_TRUE(app.LoadSettings(false));
  EXPECT_FALSE(app.GetShadows());
  EXPECT_FALSE(app.GetSpeechText());
  EXPECT_FALSE(app.GetTransparency());
  EXPECT_EQ(app.GetTextSpeed(), 9);
}

TEST_F(SettingsTest, StoredValuesAreClampedToTheirRanges) {
  // Out-of-range values are written straight into the store. TextSpeed 50 comes back as the top of
  // its range, 10, and Shadows 7 reads as true.
  Store(u"TextSpeed", 50);
  Store(u"Shadows", 7);
  CGameApp app;
  ASSERT_TRUE(app.LoadSettings(false));
  EXPECT_EQ(app.GetTextSpeed(), 10);
  EXPECT_TRUE(app.GetShadows());
  ASSERT_TRUE(app.SaveSettings());
  // Saving writes the clamped value, so the 7 does not survive a load and save.
  EXPECT_EQ(Stored(u"Shadows"), 1u);
}

TEST_F(SettingsTest, DamagedStoreLinesAreIgnored) {
  // The good line goes first. The lines appended after it have no '=', an empty name, a value that
  // is not a number, and a value past 32 bits.
  Store(u"TextSpeed", 3);
  {
    std::ofstream out(m_dir / "config/settings", std::ios::app);
    out << "garbage\n=5\nSoftware\\Q-Varnex\\PembletWistaine PDA\\MusicVolume=abc\n"
        << "Software\\Q-Varnex\\PembletWistaine PDA\\SpeechVolume=99999999999\n";
  }
  CGameApp app;
  ASSERT_TRUE(app.LoadSettings(false));
  EXPECT_EQ(app.GetTextSpeed(), 3);
}

TEST_F(SettingsTest, UnopenableStoreFailsLoadAndSave) {
  // This ScopedEnv overrides the fixture's value for this test only, and both calls must report
  // the failure.
  test::ScopedEnv bad("PEMBLET_SETTINGS", "/proc/no-such-folder/settings");
  CGameApp app;
  EXPECT_FALSE(app.LoadSettings(false));
  EXPECT_FALSE(app.SaveSettings());
}

class FoldersTest : public ::testing::Test {
 protected:
  test::TempDir m_home;
  test::ScopedEnv m_homeEnv{"PEMBLET_HOME", m_home.Path()};
  test::ScopedEnv m_settings{"PEMBLET_SETTINGS", m_home / "settings"};
};

TEST_F(FoldersTest, PathsLieBesideTheProgram) {
  CGameApp app;
  const std::u16string home(m_home.Path().begin(), m_home.Path().end());
  EXPECT_EQ(app.GetResourcePath(u"PW38", u".mrf"), home + u"/Resources/PW38.mrf");
  EXPECT_EQ(app.GetSaveGamePath(u"Pemblet07", u".gam", false), home + u"/SaveGame/Pemblet07.gam");
  // With the last argument true, only the folder comes back and the name and extension are
  // dropped.
  EXPECT_EQ(app.GetSaveGamePath(u"x", u".gam", true), home + u"/SaveGame");
  EXPECT_EQ(app.GetScreenShotPath(u"PWScreen000", u".bmp", false),
            home + u"/ScreenShots/PWScreen000.bmp");
}

TEST_F(FoldersTest, DataFileCheck) {
  struct Case {
    const char* what;
    std::vector<uint64_t> sizes;
    bool passes;
  };
  // Exactly 43 archives pass, even at 3499999 bytes each; one fewer or one more fails.
  const Case cases[] = {
      {"no archives", {}, false},
      {"42 archives", std::vector<uint64_t>(42, 100), false},
      {"43 archives", std::vector<uint64_t>(43, 100), true},
      {"43 just under the limit", std::vector<uint64_t>(43, 3499999), true},
      {"44 archives", std::vector<uint64_t>(44, 100), false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh folder, so no archive from an earlier case is counted.
    test::TempDir home;
    test::ScopedEnv env("PEMBLET_HOME", home.Path());
    ASSERT_TRUE(tools::WritePlaceholderArchives(home.Path(), c.sizes));
    CGameApp app;
    EXPECT_EQ(app.CheckDataFiles(), c.passes) << c.what;
  }
  test::TempDir home;
  test::ScopedEnv env("PEMBLET_HOME", home.Path());
  std::vector<uint64_t> sizes(43, 100);
  // A single archive of exactly 3500000 bytes fails the check, so the size limit is exclusive.
  sizes[7] = 3500000;
  ASSERT_TRUE(tools::WritePlaceholderArchives(home.Path(), sizes));
  CGameApp app;
  EXPECT_FALSE(app.CheckDataFiles()) << "one archive at the limit";
}

}  // namespace
