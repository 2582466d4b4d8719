/*
 * Starts the whole application through AppFixture on a fixed-step clock and checks how its sound
 * system takes volumes from the stored settings. It also checks that save writes the volumes back,
 * that damaged lines take the defaults, that the program goes on when the sound library never
 * starts, and that the idle frame steps the fades.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/Clock.h"
#include "platform/Fmod.h"
#include "platform/Registry.h"
#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"
#include "tests/shell/AppFixture.h"
#include "tests/shell/SettingsStore.h"
#include "tests/sound/TestSounds.h"

namespace {

// The application's sound system at start-up, in frames and in the
// settings; each test stores what it needs before it starts the program.
class SoundSettingsTest : public test::AppFixture {
 protected:
  void SetUp() override { ClockSetFixedStep(10); }
  // The app may be missing, or may have no sound system, if Start failed. All sounds are
  // unregistered before m_sound, which the system points to, is freed, and the injected init
  // failures are reset for later tests.
  void TearDown() override {
    if (m_app && m_app->GetSoundSystem() != nullptr) {
      m_app->GetSoundSystem()->UnregisterSound(0, true);
    }
    m_sound.reset();
    AppFixture::TearDown();
    FmodTestFailInits(0);
    ClockSetFixedStep(0);
  }
  // AppFixture::SetUp is deferred to this call so that each test can write its settings first.
  void Start() { AppFixture::SetUp(); }
  CSoundSystem& Sound() { return *m_app->GetSoundSystem(); }

  void Store(const char16_t* name, uint32_t value) { test::StoreSetting(name, value); }
  uint32_t Stored(const char16_t* name) { return test::StoredSetting(name); }

  std::unique_ptr<CSoundResource> m_sound;
};

TEST_F(SoundSettingsTest, FirstStartGivesTheDefaultVolumesAndSavesThem) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NE(m_app->GetSoundSystem(), nullptr);
  EXPECT_TRUE(Sound().IsEnabled());
  EXPECT_EQ(Sound().GetEffectVolume(), 150);
  EXPECT_EQ(Sound().GetMusicVolume(), 90);
  EXPECT_EQ(Sound().GetSpeechVolume(), 180);
  ASSERT_TRUE(m_app->SaveSettings());
  EXPECT_EQ(Stored(u"EffectVolume"), 150u);
  EXPECT_EQ(Stored(u"MusicVolume"), 90u);
  EXPECT_EQ(Stored(u"SpeechVolume"), 180u);
}

TEST_F(SoundSettingsTest, StoredVolumesAreClampedAndTheSoundSystemsAreSaved) {
  Store(u"EffectVolume", 300);
  // 0xFFFFFFFF clamps to 255 just as 300 does, while an in-range value such as 7 passes through
  // unchanged.
  Store(u"MusicVolume", 0xFFFFFFFF);
  Store(u"SpeechVolume", 7);
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Sound().GetEffectVolume(), 255);
  EXPECT_EQ(Sound().GetMusicVolume(), 255);
  EXPECT_EQ(Sound().GetSpeechVolume(), 7);
  Sound().SetMusicVolume(12);
  ASSERT_TRUE(m_app->SaveSettings());
  EXPECT_EQ(Stored(u"EffectVolume"), 255u);
  EXPECT_EQ(Stored(u"MusicVolume"), 12u);
  EXPECT_EQ(Stored(u"SpeechVolume"), 7u);
}

TEST_F(SoundSettingsTest, DamagedVolumeLinesTakeTheDefaults) {
  {
    std::ofstream out(m_home / "settings", std::ios::app);
    // Appends lines to the settings file: a non-number and a value too large for 32 bits both fall
    // back to the defaults 90 and 180.
    out << "Software\\Q-Varnex\\PembletWistaine PDA\\MusicVolume=abc\n"
        << "Software\\Q-Varnex\\PembletWistaine PDA\\SpeechVolume=99999999999\n";
  }
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Sound().GetMusicVolume(), 90);
  EXPECT_EQ(Sound().GetSpeechVolume(), 180);
}

TEST_F(SoundSettingsTest, StartUpGoesOnSilentlyWhenSoundCannotStart) {
  // Eleven failed inits use up every retry (ten waits, as SoundSystemInitTest shows), so the
  // system exists but is left disabled.
  FmodTestFailInits(11);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NE(m_app->GetSoundSystem(), nullptr);
  EXPECT_FALSE(Sound().IsEnabled());
  EXPECT_EQ(Sound().GetMusicVolume(), 90) << "the settings still reach it";
  m_app->OnIdle();
}

TEST_F(SoundSettingsTest, EachFrameStepsTheFades) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::vector<uint8_t> mp3 = test::MakeMp3(22050, {{true, 22050}});
  m_sound = std::make_unique<CSoundResource>();
  m_sound->Alloc(uint32_t(mp3.size()));
  std::memcpy(m_sound->GetData(), mp3.data(), mp3.size());
  m_sound->SetId(0x800001);
  m_sound->SetSubtype(SUB_EFFECT);
  ASSERT_TRUE(Sound().RegisterSound(m_sound.get()));
  // Plays with a fade-in, so the volume starts at 0. One 46 ms tick handled in an OnIdle frame
  // raises it to 4.
  ASSERT_TRUE(Sound().Play(0x800001, 0, -1, true, 1, true));
  const int channel = Sound().FindSound(0x800001)->m_nChannel;
  Sleep(46);
  m_app->OnIdle();
  EXPECT_EQ(FSOUND_GetVolume(channel), 4);
}

}  // namespace
