#pragma once
// A started sound system on a mixer the test drives by hand, with time on
// the fixed-step clock: sleeping on the test's thread moves the fade timer,
// mixing moves the sounds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Fmod.h"
#include "sound/SoundSystem.h"
#include "tests/sound/SoundMemory.h"
#include "tests/sound/TestSounds.h"

namespace test {

// The effect the sound tests register.
constexpr uint32_t kEffect = 0x800001;

class SoundFixture : public SoundMemory {
 protected:
  void SetUp() override {
    SoundMemory::SetUp();
    ClockSetFixedStep(10);
    FmodTestManualMix(true);
    ASSERT_TRUE(m_sound.Init(22050, 32));
  }
  void TearDown() override {
    m_sound.Close();
    m_sound.UnregisterSound(0, true);
    m_resources.clear();
    FmodTestManualMix(false);
    ClockSetFixedStep(0);
    SoundMemory::TearDown();
  }

  // A registered sound resource holding `mp3`.
  CSoundResource* AddSound(uint32_t id, uint32_t subtype, const std::vector<uint8_t>& mp3) {
    CSoundResource* resource = KeepSound(id, subtype, mp3);
    EXPECT_TRUE(m_sound.RegisterSound(resource));
    return resource;
  }
  // A sound resource the test keeps until its end, not registered.
  CSoundResource* KeepSound(uint32_t id, uint32_t subtype, const std::vector<uint8_t>& mp3) {
    m_resources.push_back(NewSound(id, subtype, mp3));
    return m_resources.back().get();
  }
  // A 22050 Hz tone of `frames` samples.
  static std::vector<uint8_t> Tone(uint32_t frames) { return MakeMp3(22050, {{true, frames}}); }

  int Channel(uint32_t id) { return m_sound.FindSound(id)->m_nChannel; }
  int Volume(uint32_t id) { return FSOUND_GetVolume(Channel(id)); }
  static void Mix(uint32_t frames) { FmodTestMix(nullptr, frames); }
  // One fade tick: the timer's 46 ms pass and the frame updates the system.
  void FadeTick() {
    Sleep(46);
    m_sound.Update();
  }

  CSoundSystem m_sound;
  std::vector<std::unique_ptr<CSoundResource>> m_resources;
};

}  // namespace test
