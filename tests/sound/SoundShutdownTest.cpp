#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/Fmod.h"
#include "sound/SoundSystem.h"
#include "tests/TestSupport.h"
#include "tests/sound/SoundMemory.h"
#include "tests/sound/TestSounds.h"

namespace {

using test::MakeMp3;

// Real time, on the audio device's own thread (the dummy driver runs one).
class SoundShutdownTest : public test::SoundMemory {};

FSOUND_STREAM* OpenStream(const std::vector<uint8_t>& mp3) {
  return FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()), FSOUND_LOADMEMORY, 0,
                            int(mp3.size()));
}

// Waits until the device's thread has moved the stream on.
bool DeviceMixes(FSOUND_STREAM* stream) {
  return test::WaitUntil([stream] {
    AudioStreamView view;
    return FmodTestStreamView(stream, &view) && view.position > 0;
  });
}

TEST_F(SoundShutdownTest, SystemDeletedWithoutCloseClosesTheLibrary) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 4410}});
  const std::unique_ptr<CSoundResource> music = NewSound(0x2000001, SUB_MUSIC, mp3);
  auto sound = std::make_unique<CSoundSystem>();
  ASSERT_TRUE(sound->Init(22050, 32));
  ASSERT_TRUE(sound->RegisterSound(music.get()));
  ASSERT_TRUE(sound->Play(0x2000001, 0, 200, false, 0, false));  // loops until stopped
  ASSERT_TRUE(sound->PlaySpeech(mp3.data(), uint32_t(mp3.size())));
  const CSoundEntry* entry = sound->FindSound(0x2000001);
  const int channel = entry->m_nChannel;
  ASSERT_TRUE(DeviceMixes(entry->m_pStream));
  sound.reset();
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
  EXPECT_EQ(OpenStream(mp3), nullptr) << "the library is closed";
}

void SleepAtExit() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

// A program that ends with its sound still playing: the device's thread
// pulls on to the very end, and the mixer it pulls from is still there. The
// exit handler, set before the audio library's first use, runs after the
// statics made since are gone and gives the thread time to pull from a dead
// mixer if there were one (which the address sanitizer reports).
TEST(SoundExitTest, ProgramEndingWithSoundOpenLeavesTheMixerToTheDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(SleepAtExit);
        const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 4410}});
        if (!FSOUND_Init(22050, 32, 0)) std::_Exit(2);
        FSOUND_STREAM* stream = OpenStream(mp3);
        if (stream == nullptr) std::_Exit(3);
        const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 1);
        FSOUND_Stream_SetLoopPoints(stream, 0, 4410);
        FSOUND_Stream_SetMode(stream, FSOUND_LOOP_NORMAL);
        FSOUND_SetPaused(channel, 0);
        if (!DeviceMixes(stream)) std::_Exit(4);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
