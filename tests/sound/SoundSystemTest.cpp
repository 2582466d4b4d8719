/*
 * Exercises CSoundSystem directly on the hand-driven mixer from SoundFixture. It covers
 * registration into the effect, speech and music categories, playback with millisecond loop points
 * turned into samples, fades stepped every 46 ms by Update, pause and stop by id or category mask,
 * volume clamping, speech lines and the lip-sync level test, and behaviour after Close or a failed
 * Init. Time moves only when a test sleeps or mixes, so every expected volume and sample count
 * follows from those calls. SoundSystemInitTest sets up the clock and mixer without a started
 * system so it can count init retries.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/sound/SoundFixture.h"

namespace {

using test::MakeMp3;

class SoundSystemTest : public test::SoundFixture {};

using test::kEffect;
constexpr uint32_t kSpeech = 0x1000001, kMusic = 0x2000001;

// Default volumes by category: effects 150, speech 255, music 106.
TEST_F(SoundSystemTest, RegistersBySubtypeIntoTheCategoryWithItsVolume) {
  const std::vector<uint8_t> tone = Tone(2000);
  // A sound is refused when it is null, is not a sound resource, or has subtype 0, and a refused
  // untyped sound leaves no entry behind.
  EXPECT_FALSE(m_sound.RegisterSound(nullptr));
  CResource data(RES_DATA, SUB_EFFECT);
  EXPECT_FALSE(m_sound.RegisterSound(&data)) << "not a sound";
  CSoundResource untyped;
  untyped.SetId(0x800099);
  EXPECT_FALSE(m_sound.RegisterSound(&untyped)) << "subtype 0";
  EXPECT_EQ(m_sound.FindSound(0x800099), nullptr);

  AddSound(kEffect, SUB_EFFECT, tone);
  AddSound(kSpeech, SUB_SPEECH, tone);
  AddSound(kMusic, SUB_MUSIC, tone);
  EXPECT_EQ(m_sound.FindSound(kEffect)->m_nVolume, 150);
  EXPECT_EQ(m_sound.FindSound(kSpeech)->m_nVolume, 255);
  EXPECT_EQ(m_sound.FindSound(kMusic)->m_nVolume, 106);

  // Registered again as music, the effect keeps its place among the effects.
  CSoundResource* again = AddSound(kEffect, SUB_MUSIC, tone);
  CSoundEntry* entry = m_sound.FindSound(kEffect);
  EXPECT_EQ(entry->m_pResource, again);
  // The entry now points at the new resource and takes the music volume, yet it stays among the
  // effects, as SetEffectVolume reaching it shows.
  EXPECT_EQ(entry->m_nVolume, 106);
  m_sound.SetEffectVolume(77);
  EXPECT_EQ(entry->m_nVolume, 77);
  EXPECT_EQ(m_sound.FindSound(kMusic)->m_nVolume, 106);

  // Unregistering the same id a second time fails. Id 0 with true removes every entry.
  EXPECT_TRUE(m_sound.UnregisterSound(kEffect, false));
  EXPECT_FALSE(m_sound.UnregisterSound(kEffect, false));
  EXPECT_EQ(m_sound.FindSound(kEffect), nullptr);
  EXPECT_TRUE(m_sound.UnregisterSound(0, true));
  EXPECT_EQ(m_sound.FindSound(kMusic), nullptr);
}

// The odd subtype makes RegisterSound return false, yet the known music entry switches to the new
// 4000-frame resource and keeps its volume and category. Playback therefore ends after 4000
// frames, not 2000.
TEST_F(SoundSystemTest, RefusedSubtypeStillHandsAKnownIdentifierTheNewResource) {
  AddSound(kMusic, SUB_MUSIC, Tone(2000));
  m_sound.SetMusicVolume(90);
  CSoundResource* odd = KeepSound(kMusic, SUB_SPRITE_IMAGE, Tone(4000));
  EXPECT_FALSE(m_sound.RegisterSound(odd));
  CSoundEntry* entry = m_sound.FindSound(kMusic);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_pResource, odd);
  EXPECT_EQ(entry->m_nVolume, 90) << "the volume stays";
  m_sound.SetMusicVolume(70);
  EXPECT_EQ(entry->m_nVolume, 70) << "still among the music";
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  Mix(3999);
  EXPECT_TRUE(m_sound.IsPlaying(kMusic)) << "it plays the new resource's sound";
  Mix(1);
  EXPECT_FALSE(m_sound.IsPlaying(kMusic));
}

TEST_F(SoundSystemTest, WholeSoundPlaysOnceWhateverTheLoopCount) {
  AddSound(kEffect, SUB_EFFECT, Tone(3000));
  // With no loop range (start 0, end -1), loop count 3 has no effect: the stream does not loop,
  // gets count -1, and the 3000-frame tone ends on its last frame.
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 3, false));
  AudioStreamView view;
  ASSERT_TRUE(FmodTestStreamView(m_sound.FindSound(kEffect)->m_pStream, &view));
  EXPECT_FALSE(view.looping);
  EXPECT_EQ(view.loopCount, -1);
  EXPECT_EQ(Volume(kEffect), 150);
  EXPECT_FALSE(m_sound.IsPaused(kEffect));
  Mix(2999);
  EXPECT_TRUE(m_sound.IsPlaying(kEffect));
  Mix(1);
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
  const CSoundEntry* entry = m_sound.FindSound(kEffect);
  EXPECT_EQ(entry->m_pStream, nullptr) << "an ended sound is reaped when looked up";
  EXPECT_EQ(entry->m_nChannel, -1);
  EXPECT_FALSE(m_sound.Play(0x800077, 0, -1, true, 1, false)) << "unknown identifier";
}

TEST_F(SoundSystemTest, LoopPointsAreComputedInSamplesOfTheStreamsRate) {
  AddSound(kMusic, SUB_MUSIC, MakeMp3(11025, {{false, 11025}}));
  // 24018 ms at 11025 Hz is 24018 * 11025 / 1000 = 264798.45, kept as 264798, and 151980 ms gives
  // 1675579.5, kept as 1675579. Because keep position is false, playback starts at the loop start.
  ASSERT_TRUE(m_sound.Play(kMusic, 24018, 151980, false, 0, false));
  const CSoundEntry* entry = m_sound.FindSound(kMusic);
  EXPECT_EQ(entry->m_nFrequency, 11025);
  AudioStreamView view;
  ASSERT_TRUE(FmodTestStreamView(entry->m_pStream, &view));
  EXPECT_EQ(view.loopStart, 264798u);
  EXPECT_EQ(view.loopEnd, 1675579u);
  EXPECT_TRUE(view.looping);
  EXPECT_EQ(view.loopCount, -1) << "loop count 0 sets none";
  EXPECT_EQ(view.position, 264798u);

  // Minutes at 22050 Hz: the products pass 32 bits on the way.
  AddSound(kMusic + 1, SUB_MUSIC, Tone(2205));
  // 120000 * 22050 = 2646000000 and 200000 * 22050 = 4410000000, the second above 2^32, before
  // dividing by 1000 gives 2646000 and 4410000.
  ASSERT_TRUE(m_sound.Play(kMusic + 1, 120000, 200000, false, 0, false));
  ASSERT_TRUE(FmodTestStreamView(m_sound.FindSound(kMusic + 1)->m_pStream, &view));
  EXPECT_EQ(view.loopStart, 2646000u);
  EXPECT_EQ(view.loopEnd, 4410000u);
}

TEST_F(SoundSystemTest, LoopCountIsPassedLessOneAndKeepPositionStartsAtTheStreamStart) {
  struct Case {
    int loopCount;
    bool keepPosition;
    int passedCount;
    uint64_t position;
  };
  // Loop count n reaches the stream as n - 1, and 0 as -1. Without keep position the stream starts
  // at the loop start (100 ms = 2205 samples); with it, at 0.
  const Case cases[] = {{3, false, 2, 2205}, {1, false, 0, 2205}, {0, true, -1, 0}};
  AddSound(kEffect, SUB_EFFECT, Tone(8820));
  for (const Case& c : cases) {
    ASSERT_TRUE(m_sound.Play(kEffect, 100, 200, c.keepPosition, c.loopCount, false));
    AudioStreamView view;
    ASSERT_TRUE(FmodTestStreamView(m_sound.FindSound(kEffect)->m_pStream, &view));
    EXPECT_EQ(view.loopCount, c.passedCount) << c.loopCount;
    EXPECT_EQ(view.position, c.position) << c.loopCount;
    m_sound.Stop(kEffect, 0, false);
  }
}

TEST_F(SoundSystemTest, LoopSectionPlaysTheGivenNumberOfPassesThenTheRest) {
  AddSound(kEffect, SUB_EFFECT, Tone(8820));  // 400 ms
  ASSERT_TRUE(m_sound.Play(kEffect, 100, 200, false, 3, false));
  // The 100–200 ms loop is 2205 samples. Playback starts at 2205 and runs three passes to 4410,
  // then plays the remaining 8820 - 4410 frames; the sound ends on the last frame.
  Mix(3 * 2205 + (8820 - 4410) - 1);
  EXPECT_TRUE(m_sound.IsPlaying(kEffect));
  Mix(1);
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
}

TEST_F(SoundSystemTest, PausedSoundCountsAsPlayingAndPlayOnlyRearmsItsFadeIn) {
  AddSound(kMusic, SUB_MUSIC, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, true));
  EXPECT_EQ(Volume(kMusic), 0);
  FadeTick();
  FadeTick();
  // Two fade-in ticks from 0 give 8.
  EXPECT_EQ(Volume(kMusic), 8);
  ASSERT_TRUE(m_sound.Stop(kMusic, 0, true));  // the same job now fades out
  FadeTick();
  // One tick of the fade-out takes 8 down to 4.
  EXPECT_EQ(Volume(kMusic), 4);
  ASSERT_TRUE(m_sound.Pause(kMusic, true, 0));
  EXPECT_TRUE(m_sound.IsPlaying(kMusic));
  EXPECT_TRUE(m_sound.IsPaused(kMusic));
  const int channel = Channel(kMusic);
  // Play on a paused sound keeps its channel and its pause and turns the fade job back into a
  // fade-in, so the next tick brings 4 back up to 8.
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, true));
  EXPECT_EQ(Channel(kMusic), channel) << "not restarted";
  EXPECT_TRUE(m_sound.IsPaused(kMusic)) << "not resumed";
  FadeTick();
  EXPECT_EQ(Volume(kMusic), 8) << "fading in again";
  ASSERT_TRUE(m_sound.Pause(kMusic, false, 0));
  EXPECT_FALSE(m_sound.IsPaused(kMusic));
}

TEST_F(SoundSystemTest, FadeInMovesFourStepsEvery46Milliseconds) {
  AddSound(kEffect, SUB_EFFECT, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 1, true));
  EXPECT_EQ(Volume(kEffect), 0);
  m_sound.Update();
  Sleep(45);
  m_sound.Update();
  // The first step needs 46 ms after play: at 45 ms the volume is still 0, and one more
  // millisecond gives 4.
  EXPECT_EQ(Volume(kEffect), 0) << "the step waits for the timer";
  Sleep(1);
  m_sound.Update();
  EXPECT_EQ(Volume(kEffect), 4);
  int ticks = 1;
  while (Volume(kEffect) < 150 && ticks < 100) {
    FadeTick();
    ++ticks;
  }
  // 150 / 4 = 37.5, so 37 steps of 4 reach 148 and a 38th, shorter step of 2 lands on 150; later
  // ticks hold it there.
  EXPECT_EQ(ticks, 38) << "150 in steps of 4, the last one short";
  EXPECT_EQ(Volume(kEffect), 150);
  FadeTick();
  EXPECT_EQ(Volume(kEffect), 150);
}

TEST_F(SoundSystemTest, FadeOutStopsTheSoundAtSilence) {
  AddSound(kEffect, SUB_EFFECT, Tone(44100));
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 1, false));
  ASSERT_TRUE(m_sound.Stop(kEffect, 0, true));
  int ticks = 0;
  while (m_sound.IsPlaying(kEffect) && ticks < 100) {
    // Each tick takes 4 off 150. After 37 ticks the volume is 2, and the 38th reaches 0, stops the
    // sound and reaps its stream.
    EXPECT_EQ(Volume(kEffect), std::max(150 - 4 * ticks, 0));
    FadeTick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 38);
  EXPECT_EQ(m_sound.FindSound(kEffect)->m_pStream, nullptr);
}

TEST_F(SoundSystemTest, TwoFadesCompletingTogetherCompleteInConsecutiveTicks) {
  // At effect volume 4 each fade-in needs a single step of 4, yet only the first sound reaches it
  // on the first tick.
  m_sound.SetEffectVolume(4);
  AddSound(kEffect, SUB_EFFECT, Tone(22050));
  AddSound(kEffect + 1, SUB_EFFECT, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 1, true));
  ASSERT_TRUE(m_sound.Play(kEffect + 1, 0, -1, true, 1, true));
  FadeTick();
  EXPECT_EQ(Volume(kEffect), 4);
  EXPECT_EQ(Volume(kEffect + 1), 0);
  FadeTick();
  EXPECT_EQ(Volume(kEffect + 1), 4);
}

TEST_F(SoundSystemTest, StoppingTheMusicCancelsOnlyTheMusicsFades) {
  AddSound(kMusic, SUB_MUSIC, Tone(22050));
  AddSound(kMusic + 1, SUB_MUSIC, Tone(22050));
  AddSound(kEffect, SUB_EFFECT, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, true));
  ASSERT_TRUE(m_sound.Play(kMusic + 1, 0, -1, true, 1, false));
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 1, true));
  // Stop with id 0 and the music category halts both music sounds, including the one fading in.
  // The effect's fade-in keeps running, and two ticks take it to 8.
  ASSERT_TRUE(m_sound.Stop(0, SNDCAT_MUSIC, false));
  EXPECT_FALSE(m_sound.IsPlaying(kMusic));
  EXPECT_FALSE(m_sound.IsPlaying(kMusic + 1));
  FadeTick();
  FadeTick();
  EXPECT_EQ(Volume(kEffect), 8) << "the effect goes on fading in";
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  FadeTick();
  // The music is replayed without a fade and stays at its volume of 106, so the fade-in cancelled
  // earlier did not come back.
  EXPECT_EQ(Volume(kMusic), 106) << "no fade is left over for the music";
}

TEST_F(SoundSystemTest, StopAtOnceDropsTheSoundsFade) {
  AddSound(kMusic, SUB_MUSIC, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  ASSERT_TRUE(m_sound.Stop(kMusic, 0, true));
  FadeTick();
  // Stops at once while a fade-out is under way. Thirty ticks after the replay, the new stream
  // still plays at 106, so the old fade was dropped.
  ASSERT_TRUE(m_sound.Stop(kMusic, 0, false));
  EXPECT_FALSE(m_sound.IsPlaying(kMusic));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  for (int i = 0; i < 30; ++i) FadeTick();
  EXPECT_TRUE(m_sound.IsPlaying(kMusic)) << "an old fade-out must not stop the new sound";
  EXPECT_EQ(Volume(kMusic), 106);
}

TEST_F(SoundSystemTest, UnregisteringDropsTheFadeWithTheEntry) {
  AddSound(kEffect, SUB_EFFECT, Tone(22050));
  AddSound(kEffect + 1, SUB_EFFECT, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kEffect, 0, -1, true, 1, true));
  ASSERT_TRUE(m_sound.Play(kEffect + 1, 0, -1, true, 1, true));
  ASSERT_TRUE(m_sound.UnregisterSound(kEffect, false));
  FadeTick();  // must not reach the deleted entry
  // Only the remaining fade is stepped: the unregistered entry's fade went with it.
  EXPECT_EQ(Volume(kEffect + 1), 4);
  ASSERT_TRUE(m_sound.UnregisterSound(0, true));
  // Unregisters everything while a fade still runs; this tick has no entry left to step.
  FadeTick();
}

TEST_F(SoundSystemTest, PauseAndStopByCategory) {
  const std::vector<uint8_t> tone = Tone(22050);
  AddSound(kSpeech, SUB_SPEECH, tone);
  AddSound(kMusic, SUB_MUSIC, tone);
  AddSound(kEffect, SUB_EFFECT, tone);
  for (uint32_t id : {kSpeech, kMusic, kEffect}) ASSERT_TRUE(m_sound.Play(id, 0, -1, 1, 1, false));
  ASSERT_TRUE(m_sound.PlaySpeech(tone.data(), uint32_t(tone.size())));
  // Mask 15 pauses all three registered sounds and the speech line, which stays unfinished through
  // 22050 frames of mixing.
  ASSERT_TRUE(m_sound.Pause(0, true, 15));
  for (uint32_t id : {kSpeech, kMusic, kEffect}) EXPECT_TRUE(m_sound.IsPaused(id)) << id;
  Mix(22050);
  EXPECT_FALSE(m_sound.IsSpeechDone()) << "the paused line did not advance";
  ASSERT_TRUE(m_sound.Pause(0, false, 15));
  for (uint32_t id : {kSpeech, kMusic, kEffect}) EXPECT_FALSE(m_sound.IsPaused(id)) << id;
  // Mask 13 stops the speech entry, the effect and the speech line, but not the music.
  ASSERT_TRUE(m_sound.Stop(0, 13, false));
  EXPECT_FALSE(m_sound.IsPlaying(kSpeech));
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
  EXPECT_TRUE(m_sound.IsSpeechDone());
  EXPECT_TRUE(m_sound.IsPlaying(kMusic)) << "leaving a room keeps the music";
  // Pause and Stop return false for an unknown identifier.
  EXPECT_FALSE(m_sound.Pause(0x800077, true, 0));
  EXPECT_FALSE(m_sound.Stop(0x800077, 0, false));
}

TEST_F(SoundSystemTest, VolumesAreClampedAndReachPlayingSounds) {
  AddSound(kMusic, SUB_MUSIC, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  // Volumes clamp to 0..255, and a change reaches the playing channel at once.
  m_sound.SetMusicVolume(300);
  EXPECT_EQ(m_sound.GetMusicVolume(), 255);
  EXPECT_EQ(Volume(kMusic), 255);
  m_sound.SetMusicVolume(-3);
  EXPECT_EQ(m_sound.GetMusicVolume(), 0);
  EXPECT_EQ(Volume(kMusic), 0);
  m_sound.SetSpeechVolume(180);
  m_sound.SetEffectVolume(1000);
  EXPECT_EQ(m_sound.GetSpeechVolume(), 180);
  EXPECT_EQ(m_sound.GetEffectVolume(), 255);
}

TEST_F(SoundSystemTest, SpeechLineIsIgnoredWhileOneStillPlays) {
  const std::vector<uint8_t> shortLine = Tone(2000);
  const std::vector<uint8_t> longLine = Tone(20000);
  EXPECT_TRUE(m_sound.IsSpeechDone());
  ASSERT_TRUE(m_sound.PlaySpeech(shortLine.data(), uint32_t(shortLine.size())));
  EXPECT_FALSE(m_sound.IsSpeechDone());
  // A second line sent while one plays returns true but is dropped: speech is done after the short
  // line's 2000 frames.
  EXPECT_TRUE(m_sound.PlaySpeech(longLine.data(), uint32_t(longLine.size())));
  Mix(2000);
  EXPECT_TRUE(m_sound.IsSpeechDone()) << "the long line was not played";
  ASSERT_TRUE(m_sound.PlaySpeech(longLine.data(), uint32_t(longLine.size())));
  Mix(2000);
  EXPECT_FALSE(m_sound.IsSpeechDone());
  // StopSpeech returns 1 here. A null buffer or a zero size is accepted and plays nothing.
  EXPECT_EQ(m_sound.StopSpeech(), 1);
  EXPECT_TRUE(m_sound.IsSpeechDone());
  EXPECT_TRUE(m_sound.PlaySpeech(nullptr, 10));
  EXPECT_TRUE(m_sound.PlaySpeech(longLine.data(), 0));
  EXPECT_TRUE(m_sound.IsSpeechDone());
}

TEST_F(SoundSystemTest, LineOrSoundThatCannotPlayBlocksNothingLater) {
  const std::vector<uint8_t> noise(3000, 0x33);
  // Bytes that hold no MP3 data fail as a speech line.
  EXPECT_FALSE(m_sound.PlaySpeech(noise.data(), uint32_t(noise.size())));
  const std::vector<uint8_t> tone = Tone(2000);
  // Every channel busy: the line gets none and is dropped.
  for (uint32_t i = 0; i < 32; ++i) {
    AddSound(kEffect + i, SUB_EFFECT, tone);
    ASSERT_TRUE(m_sound.Play(kEffect + i, 0, -1, true, 1, false));
  }
  AddSound(kEffect + 32, SUB_EFFECT, tone);
  // The 33rd sound finds no free channel among the 32 given to Init, fails and keeps no stream.
  // The speech line fails the same way and leaves speech done.
  EXPECT_FALSE(m_sound.Play(kEffect + 32, 0, -1, true, 1, false));
  EXPECT_EQ(m_sound.FindSound(kEffect + 32)->m_pStream, nullptr);
  EXPECT_FALSE(m_sound.PlaySpeech(tone.data(), uint32_t(tone.size())));
  EXPECT_TRUE(m_sound.IsSpeechDone());
  m_sound.Stop(kEffect, 0, false);
  // Stopping one effect frees a channel, so the same line now plays.
  EXPECT_TRUE(m_sound.PlaySpeech(tone.data(), uint32_t(tone.size())));
  EXPECT_FALSE(m_sound.IsSpeechDone());
  AddSound(kMusic, SUB_MUSIC, noise);
  EXPECT_FALSE(m_sound.Play(kMusic, 0, -1, true, 1, false)) << "no MP3 data";
}

TEST_F(SoundSystemTest, LipSyncLevelTestFollowsTheLine) {
  const std::vector<uint8_t> line = MakeMp3(22050, {{true, 11025}, {false, 11025}});
  EXPECT_TRUE(m_sound.IsSpeechQuiet()) << "no line";
  m_sound.SetSpeechVolume(180);
  ASSERT_TRUE(m_sound.PlaySpeech(line.data(), uint32_t(line.size())));
  // The line is 11025 frames of tone, then 11025 of silence. The checks fall at 4410 frames (in
  // the tone), at 15435 (in the silence) and at 26460 (past the line's end).
  Mix(4410);
  EXPECT_FALSE(m_sound.IsSpeechQuiet()) << "the tone is loud";
  Mix(11025);
  EXPECT_TRUE(m_sound.IsSpeechQuiet()) << "then silence";
  Mix(11025);
  EXPECT_TRUE(m_sound.IsSpeechDone());
  EXPECT_TRUE(m_sound.IsSpeechQuiet());
}

// The line counts as quiet up to a tenth of the speech volume, measured on
// the output after that volume: so what counts is the line's own loudness,
// at any volume. At volume 10 the louder tone's output (0.006) lies far
// below the threshold at 180 (0.07) and is still loud.
TEST_F(SoundSystemTest, LipSyncThresholdScalesWithTheSpeechVolume) {
  struct Case {
    int volume;
    double level;  // the tone's peak, of full scale
    bool quiet;
  };
  // At volume 180 the threshold is a tenth of 180/255, about 0.071. The 0.15 tone gives 0.106 at
  // the output and is loud, while the 0.06 tone gives 0.042 and is quiet. At volume 10 the
  // threshold is about 0.0039, against outputs of 0.0059 and 0.0024. At volume 0 the output is
  // silent and always quiet.
  const Case cases[] = {{0, 0.5, true},    {180, 0.5, false}, {180, 0.15, false},
                        {180, 0.06, true}, {10, 0.15, false}, {10, 0.06, true}};
  for (const Case& c : cases) {
    const std::vector<uint8_t> line = MakeMp3(22050, {{true, 4410, c.level}});
    m_sound.SetSpeechVolume(c.volume);
    ASSERT_TRUE(m_sound.PlaySpeech(line.data(), uint32_t(line.size())));
    // Measures halfway through the 4410-frame line.
    Mix(2205);
    EXPECT_EQ(m_sound.IsSpeechQuiet(), c.quiet) << c.volume << " " << c.level;
    m_sound.StopSpeech();
  }
}

TEST_F(SoundSystemTest, ClosedSystemForgetsItsStreamsAndAnswersAsDisabled) {
  AddSound(kMusic, SUB_MUSIC, Tone(22050));
  ASSERT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, true));
  m_sound.SetMusicVolume(20);
  // Close returns 1, puts the volumes back to their defaults and drops each stream, while the
  // registrations stay.
  EXPECT_EQ(m_sound.Close(), 1);
  EXPECT_FALSE(m_sound.IsEnabled());
  EXPECT_EQ(m_sound.GetMusicVolume(), 106) << "back to the default";
  const CSoundEntry* entry = m_sound.FindSound(kMusic);
  ASSERT_NE(entry, nullptr) << "the registries stay";
  EXPECT_EQ(entry->m_pStream, nullptr);
  // While disabled, Play, Pause, Stop and PlaySpeech return true but play nothing, and volume
  // changes are still clamped and stored.
  EXPECT_TRUE(m_sound.Play(kMusic, 0, -1, true, 1, false));
  EXPECT_FALSE(m_sound.IsPlaying(kMusic));
  EXPECT_FALSE(m_sound.IsPaused(kMusic));
  EXPECT_TRUE(m_sound.Pause(kMusic, true, 0));
  EXPECT_TRUE(m_sound.Stop(kMusic, 0, true));
  EXPECT_TRUE(m_sound.PlaySpeech(entry->m_pResource->GetData(), 100));
  EXPECT_TRUE(m_sound.IsSpeechDone());
  m_sound.SetMusicVolume(300);
  EXPECT_EQ(m_sound.GetMusicVolume(), 255) << "stored while disabled";
  m_sound.Update();
}

// Sets up the clock and the manual mixer without a started system, so each test runs Init itself
// under injected failures. TearDown clears the failures for later tests.
class SoundSystemInitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClockSetFixedStep(10);
    FmodTestManualMix(true);
  }
  void TearDown() override {
    FmodTestFailInits(0);
    FmodTestManualMix(false);
    ClockSetFixedStep(0);
  }
};

TEST_F(SoundSystemInitTest, SoundIsEnabledOnTheEleventhAttempt) {
  // Ten failed inits, each followed by a 100 ms wait on the fixed-step clock, then success on the
  // eleventh, so Init returns true after exactly 1000 ms.
  FmodTestFailInits(10);
  CSoundSystem sound;
  const uint32_t before = GetTickCount();
  EXPECT_TRUE(sound.Init(22050, 32));
  EXPECT_EQ(GetTickCount() - before, 1000u) << "ten waits of 100 ms";
  EXPECT_TRUE(sound.IsEnabled());
  sound.Close();
}

// Without sound the mouth moves at random: a draw of 0 to 32767 counts as
// quiet when draw * 5 / 32767 rounds to 3 or more, that is from 16384 on.
// From seed 99 the generator gives 361, 23235, 20319, 25409, 14190, 7327,
// 21586 and 4629.
TEST_F(SoundSystemInitTest, ElevenFailuresLeaveItDisabledWithRandomLipSync) {
  // Eleven failures use up the retries: Init returns false, and IsSpeechQuiet falls back to random
  // draws.
  FmodTestFailInits(11);
  CSoundSystem sound;
  EXPECT_FALSE(sound.Init(22050, 32));
  EXPECT_FALSE(sound.IsEnabled());
  SeedRandom(99);
  std::vector<bool> answers;
  for (int i = 0; i < 8; ++i) answers.push_back(sound.IsSpeechQuiet());
  // Of the eight draws, 361, 14190, 7327 and 4629 lie below 16384 and count as loud; 23235, 20319,
  // 25409 and 21586 count as quiet.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, false, false, true, false}));
  // Either side of the turn: seeds whose first draws are 16383 and 16384.
  SeedRandom(0xB01BF641);
  EXPECT_FALSE(sound.IsSpeechQuiet());
  SeedRandom(0xE170F641);
  EXPECT_TRUE(sound.IsSpeechQuiet());
}

}  // namespace
