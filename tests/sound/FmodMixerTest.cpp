/*
 * Tests the FSOUND-style mixer that plays MP3 data held in memory. The fixture turns on manual
 * mixing before FSOUND_Init, so each FmodTestMix call advances every playing channel by exactly
 * the frames asked for at the 22050-Hz mix rate. This lets tests count frames to the sample.
 * Reference captures a stream's whole output once so other tests can compare slices against it.
 * The tests at the end use no fixture: one checks Init's failures, one mixes on SDL's device
 * thread, and one runs sounds on the fixed-step clock.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/AudioMp3.h"
#include "platform/Clock.h"
#include "platform/Fmod.h"
#include "tests/TestSupport.h"
#include "tests/sound/TestSounds.h"

namespace {

using test::MakeMp3;
using test::MakeStereoMp3;

class FmodMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Manual mixing is set before Init and cleared only after Close, so output comes from
    // FmodTestMix calls made on the test thread.
    FmodTestManualMix(true);
    ASSERT_TRUE(FSOUND_Init(22050, 32, 0));
  }
  void TearDown() override {
    FSOUND_Close();
    FmodTestManualMix(false);
  }

  // The data goes in as a pointer and length with FSOUND_LOADMEMORY; a test below shows the stream
  // keeps its own copy.
  FSOUND_STREAM* Open(const std::vector<uint8_t>& mp3) {
    return FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()), FSOUND_LOADMEMORY, 0,
                              int(mp3.size()));
  }
  // Starts a stream at full volume, unpaused.
  int Start(FSOUND_STREAM* stream) {
    // The last argument opens the channel paused, so nothing is mixed until it is unpaused below.
    const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 1);
    // -1 means the stream got no channel.
    EXPECT_NE(channel, -1);
    FSOUND_SetPaused(channel, 0);
    return channel;
  }
  // Mixes and returns the interleaved output.
  static std::vector<int16_t> MixStereo(uint32_t frames) {
    // There are two interleaved samples per frame, and size_t keeps the doubling from overflowing
    // uint32_t.
    std::vector<int16_t> stereo(size_t(frames) * 2);
    FmodTestMix(stereo.data(), frames);
    return stereo;
  }
  // Mixes and returns the left side; checks both sides carry the same mono.
  std::vector<int16_t> Mix(uint32_t frames) {
    const std::vector<int16_t> stereo = MixStereo(frames);
    std::vector<int16_t> left(frames);
    // A mono stream must reach both sides equally, frame by frame.
    for (uint32_t i = 0; i < frames; ++i) {
      left[i] = stereo[2 * i];
      EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
    }
    return left;
  }
  // The whole decoded stream as the mixer plays it, once, at full volume.
  std::vector<int16_t> Reference(FSOUND_STREAM* stream, uint32_t frames) {
    const int channel = Start(stream);
    std::vector<int16_t> pcm = Mix(frames);
    // Precondition: frames is the stream's exact length, so the channel must have ended.
    EXPECT_FALSE(FSOUND_IsPlaying(channel));
    return pcm;
  }
};

std::vector<int16_t> Slice(const std::vector<int16_t>& v, size_t from, size_t count) {
  // There is no bounds check, so from + count must not exceed v.size().
  return {v.begin() + ptrdiff_t(from), v.begin() + ptrdiff_t(from + count)};
}

int Peak(const std::vector<int16_t>& v) {
  int peak = 0;
  // Widening to int before abs makes -32768 count as 32768.
  for (int16_t s : v) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// One side (0 left, 1 right) of interleaved stereo.
std::vector<int16_t> Side(const std::vector<int16_t>& stereo, size_t side) {
  std::vector<int16_t> samples;
  // Side 0 takes the even indices and side 1 the odd ones.
  for (size_t i = side; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
  return samples;
}

TEST_F(FmodMixerTest, StreamOpensOnlyOverMp3DataInMemory) {
  // 2205 frames at 22050 Hz is a tenth of a second of tone.
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 2205}});
  ASSERT_FALSE(mp3.empty());
  const char* data = reinterpret_cast<const char*>(mp3.data());
  const std::vector<uint8_t> noise(4000, 0x5A);
  // Each of these calls is refused: flags without FSOUND_LOADMEMORY, null data, a zero length, a
  // third argument of -1, and bytes that are not MP3.
  EXPECT_EQ(FSOUND_Stream_Open(data, 0, 0, int(mp3.size())), nullptr) << "not from memory";
  EXPECT_EQ(FSOUND_Stream_Open(nullptr, FSOUND_LOADMEMORY, 0, 100), nullptr);
  EXPECT_EQ(FSOUND_Stream_Open(data, FSOUND_LOADMEMORY, 0, 0), nullptr);
  EXPECT_EQ(FSOUND_Stream_Open(data, FSOUND_LOADMEMORY, -1, 100), nullptr);
  EXPECT_EQ(Open(noise), nullptr);
  FSOUND_STREAM* stream = Open(mp3);
  ASSERT_NE(stream, nullptr);
  int frequency = 0;
  // The stream reports the rate from its own MP3 data, 22050 here.
  ASSERT_TRUE(FSOUND_Sample_GetDefaults(FSOUND_Stream_GetSample(stream), &frequency, nullptr,
                                        nullptr, nullptr));
  EXPECT_EQ(frequency, 22050);
  EXPECT_TRUE(FSOUND_Stream_Close(stream));
  EXPECT_FALSE(FSOUND_Stream_Close(stream)) << "a closed stream is gone";
}

TEST_F(FmodMixerTest, SoundPlaysForExactlyItsLengthAndKeepsItsOwnCopy) {
  std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 11025}});
  FSOUND_STREAM* first = Open(mp3);
  const std::vector<int16_t> reference = Reference(first, 11025);
  EXPECT_GT(Peak(reference), 15000);
  FSOUND_STREAM* second = Open(mp3);
  // Zeroing the caller's buffer after Open must not change what plays, so the second stream still
  // matches the first sample for sample.
  std::fill(mp3.begin(), mp3.end(), 0);  // the caller's bytes go away
  const int channel = Start(second);
  // One frame short of the 11025-frame length the channel still plays, and the next mixed frame
  // ends it.
  const std::vector<int16_t> head = Mix(11024);
  EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "one sample is left";
  const std::vector<int16_t> tail = Mix(1);
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
  EXPECT_EQ(head, Slice(reference, 0, 11024));
  EXPECT_EQ(tail[0], reference[11024]);
}

// The loop from 1000 to 3000 is 2000 frames. Two jumps back give three passes, 6000 frames, and
// then 3000 to 8000 adds 5000 more, so the channel ends on frame 11000.
TEST_F(FmodMixerTest, LoopSectionRepeatsTheGivenNumberOfTimesSampleExact) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 8000}});
  const std::vector<int16_t> reference = Reference(Open(mp3), 8000);
  FSOUND_STREAM* stream = Open(mp3);
  const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 1);
  ASSERT_TRUE(FSOUND_Stream_SetLoopPoints(stream, 1000, 3000));
  ASSERT_TRUE(FSOUND_Stream_SetMode(stream, FSOUND_LOOP_NORMAL));
  ASSERT_TRUE(FSOUND_Stream_SetLoopCount(stream, 2));  // two jumps back: three passes
  // The position is set while still paused, so the first mixed frame is the loop start.
  ASSERT_TRUE(FSOUND_SetCurrentPosition(channel, 1000));
  FSOUND_SetPaused(channel, 0);
  const std::vector<int16_t> played = Mix(3 * 2000 + 5000 - 1);
  EXPECT_TRUE(FSOUND_IsPlaying(channel));
  Mix(1);
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(Slice(played, size_t(pass) * 2000, 2000), Slice(reference, 1000, 2000)) << pass;
  }
  // These are 4999 of the last 5000 frames; the final frame came from the Mix(1) that ended the
  // channel.
  EXPECT_EQ(Slice(played, 6000, 4999), Slice(reference, 3000, 4999)) << "then on to the end";
}

// A loop end of 1000000, past 8000 frames of data, acts as 8000. The loop from 1000 to 8000 is
// 7000 frames, and count 1 gives two passes, 14000 frames in all.
TEST_F(FmodMixerTest, LoopEndPastTheDataClosesTheLoopAtTheEnd) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 8000}});
  FSOUND_STREAM* stream = Open(mp3);
  const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 1);
  FSOUND_Stream_SetLoopPoints(stream, 1000, 1000000);
  FSOUND_Stream_SetMode(stream, FSOUND_LOOP_NORMAL);
  FSOUND_Stream_SetLoopCount(stream, 1);
  FSOUND_SetCurrentPosition(channel, 1000);
  FSOUND_SetPaused(channel, 0);
  Mix(2 * 7000 - 1);
  EXPECT_TRUE(FSOUND_IsPlaying(channel));
  Mix(1);
  EXPECT_FALSE(FSOUND_IsPlaying(channel));

  FSOUND_STREAM* far = Open(mp3);
  const int farChannel = Start(far);
  // A position near the top of uint32_t must not wrap back into the data: 256 frames mix silent
  // and the sound ends.
  ASSERT_TRUE(FSOUND_SetCurrentPosition(farChannel, 0xFFFFFFF0u));
  EXPECT_EQ(Peak(Mix(256)), 0);
  EXPECT_FALSE(FSOUND_IsPlaying(farChannel)) << "a position past the end ends the sound";
}

TEST_F(FmodMixerTest, LoopWithoutCountRepeatsUntilStopped) {
  FSOUND_STREAM* stream = Open(MakeMp3(22050, {{true, 4000}}));
  const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 0);
  FSOUND_Stream_SetLoopPoints(stream, 0, 4000);
  FSOUND_Stream_SetMode(stream, FSOUND_LOOP_NORMAL);
  // 40000 frames is ten passes of the 4000-frame loop, and with no count set it still plays.
  Mix(40000);
  EXPECT_TRUE(FSOUND_IsPlaying(channel));
  // Stop ends the channel at once, and the next mix is silent.
  EXPECT_TRUE(FSOUND_Stream_Stop(stream));
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
  EXPECT_EQ(Peak(Mix(1000)), 0);
}

TEST_F(FmodMixerTest, PauseHoldsThePosition) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 6000}});
  const std::vector<int16_t> reference = Reference(Open(mp3), 6000);
  FSOUND_STREAM* stream = Open(mp3);
  const int channel = Start(stream);
  // 1000 frames play before the pause. The position must stay at 1000 through 5000 paused frames,
  // and the remaining 5000 finish the 6000-frame sound.
  const std::vector<int16_t> before = Mix(1000);
  ASSERT_TRUE(FSOUND_SetPaused(channel, 1));
  EXPECT_EQ(Peak(Mix(5000)), 0) << "a paused channel is silent";
  EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "and still counts as playing";
  EXPECT_TRUE(FSOUND_GetPaused(channel));
  AudioStreamView view;
  ASSERT_TRUE(FmodTestStreamView(stream, &view));
  EXPECT_EQ(view.position, 1000u);
  FSOUND_SetPaused(channel, 0);
  EXPECT_FALSE(FSOUND_GetPaused(channel));
  const std::vector<int16_t> after = Mix(5000);
  EXPECT_EQ(before, Slice(reference, 0, 1000));
  EXPECT_EQ(after, Slice(reference, 1000, 5000));
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
}

TEST_F(FmodMixerTest, VolumeIsClampedAndScalesTheOutput) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 22050}});
  FSOUND_STREAM* stream = Open(mp3);
  const int channel = Start(stream);
  EXPECT_EQ(FSOUND_GetVolume(channel), 255) << "a channel starts at full volume";
  // Volume runs from 0 to 255, so 300 clamps to 255 and -4 clamps to 0, which mixes silence.
  FSOUND_SetVolume(channel, 300);
  EXPECT_EQ(FSOUND_GetVolume(channel), 255);
  FSOUND_SetVolume(channel, -4);
  EXPECT_EQ(FSOUND_GetVolume(channel), 0);
  EXPECT_EQ(Peak(Mix(2000)), 0);
  FSOUND_SetVolume(channel, 51);
  EXPECT_EQ(FSOUND_GetVolume(channel), 51);
  const int peak = Peak(Mix(2000));
  // 51 is a fifth of 255, so a tone peaking near 16384 at full volume peaks near 3277, within 200.
  EXPECT_NEAR(peak, 16384 / 5, 200);
}

TEST_F(FmodMixerTest, LevelsFollowTheOutputAfterVolume) {
  FSOUND_STREAM* stream = Open(MakeMp3(22050, {{true, 11025}, {false, 11025}}));
  const int channel = Start(stream);
  float left = -1, right = -1;
  // Levels stay 0 until something has been mixed.
  ASSERT_TRUE(FSOUND_GetCurrentLevels(channel, &left, &right));
  EXPECT_EQ(left, 0.0f) << "nothing mixed yet";
  Mix(4000);
  ASSERT_TRUE(FSOUND_GetCurrentLevels(channel, &left, &right));
  // The tone peaks at half of full scale, so left reads about 0.5 and right reads the same.
  EXPECT_NEAR(left, 0.5f, 0.05f);
  EXPECT_EQ(left, right);
  FSOUND_SetVolume(channel, 128);
  Mix(1000);  // 45 ms: the window holds only quieter output now
  FSOUND_GetCurrentLevels(channel, &left, &right);
  // Volume 128 is about half of 255, so the level about halves to 0.25.
  EXPECT_NEAR(left, 0.25f, 0.03f);
  FSOUND_SetVolume(channel, 255);
  // 5000 frames are mixed so far. 6025 more end the 11025-frame tone, and 1500 go into the
  // silence.
  Mix(11025 - 5000 + 1500);  // well into the silence
  FSOUND_GetCurrentLevels(channel, &left, &right);
  EXPECT_LT(left, 0.01f);
  // An invalid channel handle fails.
  EXPECT_FALSE(FSOUND_GetCurrentLevels(-1, &left, &right));
}

TEST_F(FmodMixerTest, StaleHandleDoesNothingToTheSlotsNextSound) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 1000}});
  FSOUND_STREAM* first = Open(mp3);
  const int old = Start(first);
  Mix(1000);
  ASSERT_FALSE(FSOUND_IsPlaying(old));
  FSOUND_STREAM* second = Open(mp3);
  const int current = Start(second);
  EXPECT_NE(current, old);
  // The slot is the handle's low byte and the rest marks a generation. The old handle names the
  // reused slot but is refused there.
  EXPECT_EQ(current & 0xFF, old & 0xFF) << "the same slot, a new generation";
  EXPECT_FALSE(FSOUND_SetPaused(old, 1));
  EXPECT_FALSE(FSOUND_SetVolume(old, 0));
  EXPECT_FALSE(FSOUND_SetCurrentPosition(old, 0));
  EXPECT_FALSE(FSOUND_GetPaused(current));
  EXPECT_EQ(FSOUND_GetVolume(current), 255);
  // A stream already playing on a channel cannot be started a second time.
  EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, second, nullptr, 0), -1) << "already playing";
}

TEST_F(FmodMixerTest, ThirtyTwoChannelsAtMost) {
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 1000}});
  std::vector<FSOUND_STREAM*> streams;
  for (int i = 0; i < 33; ++i) streams.push_back(Open(mp3));
  // 32 channels, the number given to Init, each take a stream, and the 33rd stream gets -1.
  for (int i = 0; i < 32; ++i) {
    EXPECT_NE(FSOUND_Stream_PlayEx(FSOUND_FREE, streams[size_t(i)], nullptr, 1), -1) << i;
  }
  EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, streams[32], nullptr, 1), -1);
  FSOUND_Stream_Close(streams[5]);
  // Closing stream 5 frees its slot, so the waiting stream lands in slot 5.
  EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, streams[32], nullptr, 1) & 0xFF, 5);
}

TEST_F(FmodMixerTest, StreamOfAnotherRateIsConvertedToTheMixRate) {
  FSOUND_STREAM* stream = Open(MakeMp3(11025, {{true, 11025}}));
  ASSERT_NE(stream, nullptr);
  int frequency = 0;
  FSOUND_Sample_GetDefaults(FSOUND_Stream_GetSample(stream), &frequency, nullptr, nullptr, nullptr);
  EXPECT_EQ(frequency, 11025);
  const int channel = Start(stream);
  // At 11025 Hz a one-second sound becomes 22050 mix frames. After 21000 it still plays, and after
  // 23000 it has ended.
  const std::vector<int16_t> first = Mix(21000);
  EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "one second of sound lasts a second";
  EXPECT_GT(Peak(first), 14000);
  Mix(2000);
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
}

// Each side of a stereo stream reaches its own side of the mix, played at
// the mix rate or converted to it.
TEST_F(FmodMixerTest, StereoStreamKeepsItsSides) {
  struct Case {
    double left, right;  // tone peaks, 0 for silence
  };
  const Case cases[] = {{0.5, 0}, {0, 0.5}, {0.2, 0.5}};
  for (const uint32_t rate : {22050u, 11025u}) {
    // rate / 2 frames is half a second at either rate. 11025 - 100 mix frames at 22050 Hz stop
    // just short of its end, and 400 more pass it.
    const uint32_t frames = rate / 2;  // half a second
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << rate << " Hz " << c.left << "/" << c.right);
      const std::vector<uint8_t> mp3 =
          MakeStereoMp3(rate, {{c.left > 0, frames, c.left}}, {{c.right > 0, frames, c.right}});
      FSOUND_STREAM* stream = Open(mp3);
      ASSERT_NE(stream, nullptr);
      const int channel = Start(stream);
      const std::vector<int16_t> played = MixStereo(11025 - 100);
      EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "half a second lasts half a second";
      float left = -1, right = -1;
      ASSERT_TRUE(FSOUND_GetCurrentLevels(channel, &left, &right));
      // Each side's level equals its tone peak as a fraction of full scale. Its peak in samples is
      // that fraction of 32768, so 0.2 gives about 6554.
      EXPECT_NEAR(left, c.left, 0.03);
      EXPECT_NEAR(right, c.right, 0.03);
      EXPECT_NEAR(Peak(Side(played, 0)), 32768 * c.left, 800);
      EXPECT_NEAR(Peak(Side(played, 1)), 32768 * c.right, 800);
      MixStereo(400);
      EXPECT_FALSE(FSOUND_IsPlaying(channel));
      // Only at 22050 Hz is no rate conversion done, so here the samples compare exactly.
      if (rate == 22050) {
        // At the mix rate the sides are the decoded samples themselves.
        AudioMp3 decoded;
        ASSERT_TRUE(decoded.Open(mp3.data(), mp3.size()));
        ASSERT_EQ(decoded.Decode(frames), frames);
        for (uint32_t i = 0; i < 11025 - 100; ++i) {
          ASSERT_EQ(played[2 * i], decoded.Frame(i)[0]) << i;
          ASSERT_EQ(played[2 * i + 1], decoded.Frame(i)[1]) << i;
        }
      }
      FSOUND_Stream_Close(stream);
    }
  }
}

// Joined streams whose second part has another layout or rate: the stream
// ends where its format changes, never reading the rest as its first format.
TEST_F(FmodMixerTest, StreamEndsWhereItsFormatChanges) {
  const std::vector<uint8_t> mono = MakeMp3(22050, {{true, 4410}});
  const std::vector<int16_t> reference = Reference(Open(mono), 4410);
  const std::vector<std::vector<uint8_t>> seconds = {
      MakeStereoMp3(22050, {{true, 4410}}, {{false, 4410}}), MakeMp3(11025, {{true, 4410}})};
  for (const std::vector<uint8_t>& second : seconds) {
    // The mono part comes first, 4410 frames, then a stereo or 11025-Hz part. Reference requires
    // the channel to have ended after the mono part, with output equal to the mono stream's.
    std::vector<uint8_t> joined = mono;
    joined.insert(joined.end(), second.begin(), second.end());
    FSOUND_STREAM* stream = Open(joined);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Reference(stream, 4410), reference);
    FSOUND_Stream_Close(stream);
  }
  // Two mono 22050-Hz parts join into one longer sound, so after 4410 frames it still plays.
  std::vector<uint8_t> same = mono;
  same.insert(same.end(), mono.begin(), mono.end());
  FSOUND_STREAM* stream = Open(same);
  const int channel = Start(stream);
  Mix(4410);
  EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "a part of the same format plays on";
}

TEST(FmodInitTest, FailsOnRequestAndOnBadArguments) {
  FmodTestManualMix(true);
  // The next two Inits fail on request. Then 33 channels and a 1000-Hz rate are refused, before a
  // valid Init succeeds.
  FmodTestFailInits(2);
  EXPECT_FALSE(FSOUND_Init(22050, 32, 0));
  EXPECT_FALSE(FSOUND_Init(22050, 32, 0));
  EXPECT_FALSE(FSOUND_Init(22050, 33, 0));
  EXPECT_FALSE(FSOUND_Init(1000, 32, 0));
  EXPECT_TRUE(FSOUND_Init(22050, 32, 0));
  FSOUND_Close();
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 1000}});
  EXPECT_EQ(FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()), FSOUND_LOADMEMORY, 0,
                               int(mp3.size())),
            nullptr)
      << "nothing opens while closed";
  // This is not a fixture test, so manual mixing is switched back off by hand.
  FmodTestManualMix(false);
}

// SDL's audio thread mixes while the game thread starts, steers and ends
// sounds: run under ThreadSanitizer this shows the sharing is race-free.
TEST(FmodDeviceTest, DeviceThreadAndGameThreadShareTheMixer) {
  // There is no manual mixing here, so SDL's audio thread mixes on its own.
  ASSERT_TRUE(FSOUND_Init(22050, 32, 0));
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 2000}});
  for (int round = 0; round < 20; ++round) {
    FSOUND_STREAM* stream = FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()),
                                               FSOUND_LOADMEMORY, 0, int(mp3.size()));
    ASSERT_NE(stream, nullptr);
    const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 1);
    FSOUND_SetVolume(channel, 200);
    FSOUND_SetPaused(channel, 0);
    float left = 0, right = 0;
    FSOUND_GetCurrentLevels(channel, &left, &right);
    FSOUND_IsPlaying(channel);
    // The short sleep lets the device thread mix while the sound plays, before it is stopped and
    // closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    FSOUND_Stream_Stop(stream);
    FSOUND_Stream_Close(stream);
  }
  // Left alone, a sound is played to its end by the device's thread.
  FSOUND_STREAM* stream = FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()),
                                             FSOUND_LOADMEMORY, 0, int(mp3.size()));
  // 2000 frames is about 91 ms, and WaitUntil polls until the device thread has played it through.
  const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !FSOUND_IsPlaying(channel); }));
  FSOUND_Close();
}

// Under the fixed-step clock the mix follows the program's clock, not the
// device's thread, so a run hears (and reports) the same at the same times.
// Where no device opens, the sound plays all the same, silent, and ends when
// it would have with a device.
struct DriverCase {
  const char* name;
  const char* driver;
  const char* file;  // the disk driver's file, in the test's folder
};

void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.name; }

class FmodClockTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(FmodClockTest, SoundsFollowTheFixedStepClock) {
  test::TempDir dir;
  test::ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);
  test::ScopedEnv file("SDL_DISKAUDIOFILE", dir / GetParam().file);
  // Each clock step is 10, and the 200-ms sound must end between 190 and 220 ms of program time.
  ClockSetFixedStep(10);
  ASSERT_TRUE(FSOUND_Init(22050, 32, 0));
  const std::vector<uint8_t> mp3 = MakeMp3(22050, {{true, 4410}});  // 200 ms
  FSOUND_STREAM* stream = FSOUND_Stream_Open(reinterpret_cast<const char*>(mp3.data()),
                                             FSOUND_LOADMEMORY, 0, int(mp3.size()));
  const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, 0);
  EXPECT_NE(channel, -1);
  // 300 ms of real sleep must not advance the sound at all.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(FSOUND_IsPlaying(channel)) << "real time does not count";
  // This Sleep moves the program's clock, unlike the real sleep above.
  Sleep(190);
  EXPECT_TRUE(FSOUND_IsPlaying(channel));
  Sleep(30);
  EXPECT_FALSE(FSOUND_IsPlaying(channel));
  FSOUND_Close();
  ClockSetFixedStep(0);
}

// The cases are a device that opens, a disk device whose folder is missing, and a driver SDL does
// not know. Each must time the sound the same.
const DriverCase kDrivers[] = {
    {"Device", "dummy", "sound.raw"},
    {"DeviceThatCannotOpen", "disk", "no-such-folder/sound.raw"},
    {"NoSuchDriver", "no-such-driver", "sound.raw"},
};
// The name function gives each instance its case's name.
INSTANTIATE_TEST_SUITE_P(Drivers, FmodClockTest, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
