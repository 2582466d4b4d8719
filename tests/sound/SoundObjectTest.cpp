/*
 * Drives a CEffectSound over a started sound system. Commands are set and then applied by Update,
 * and each test compares the object's state and finished flag with what the sound system reports
 * for kEffect. SetUp registers a 4410-frame tone (200 ms at 22050 Hz) under kEffect and attaches
 * it to the object before any test runs.
 */
#include <gtest/gtest.h>

#include "sound/SoundObject.h"
#include "tests/sound/SoundFixture.h"

namespace {

using test::kEffect;

class SoundObjectTest : public test::SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    m_object.SetSound(AddSound(kEffect, SUB_EFFECT, Tone(4410)));
  }
  // A command reaches the sound system only through Update; setting it alone changes nothing
  // there, as the stop-request test shows.
  void Command(uint32_t command) {
    m_object.SetCommand(command);
    m_object.Update(&m_sound);
  }

  CEffectSound m_object;
};

// A music track is an object resource, and the base class has subtype 0.
TEST_F(SoundObjectTest, KindsDifferOnlyInSubtype) {
  EXPECT_EQ(CSpeechSound().GetSubtype(), uint32_t(SUB_SPEECHSOUND));
  EXPECT_EQ(CMusicTrack().GetSubtype(), uint32_t(SUB_MUSICTRACK));
  EXPECT_EQ(CEffectSound().GetSubtype(), uint32_t(SUB_EFFECTSOUND));
  EXPECT_EQ(CSoundObject().GetSubtype(), 0u);
  EXPECT_EQ(CMusicTrack().GetType(), uint32_t(RES_OBJECT));
}

TEST_F(SoundObjectTest, NewObjectStaysStoppedAndFinished) {
  EXPECT_EQ(m_object.IsFinished(), 1u);
  // Update on an object that was never given a command returns 1 and starts nothing.
  EXPECT_EQ(m_object.Update(&m_sound), 1);
  EXPECT_EQ(m_object.IsFinished(), 1u);
  EXPECT_EQ(m_object.GetState(), uint32_t(SOUNDSTATE_STOPPED));
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
}

// Each command from each state, one update later.
TEST_F(SoundObjectTest, CommandTable) {
  enum From { kStopped, kPlaying, kPaused };
  struct Case {
    From from;
    uint32_t command;
    uint32_t state;
    bool playing;  // playing or paused in the sound system
    bool paused;
    uint32_t finished;
  };
  // Command 7 is not one of the known commands and leaves a playing sound playing. A pause from
  // stopped stays stopped and is not marked finished.
  const Case cases[] = {
      {kStopped, SOUNDCMD_PLAY, SOUNDSTATE_PLAYING, true, false, 0},
      {kStopped, SOUNDCMD_STOP, SOUNDSTATE_STOPPED, false, false, 1},
      {kStopped, SOUNDCMD_PAUSE, SOUNDSTATE_STOPPED, false, false, 0},
      {kPlaying, SOUNDCMD_PLAY, SOUNDSTATE_PLAYING, true, false, 0},
      {kPlaying, SOUNDCMD_STOP, SOUNDSTATE_STOPPED, false, false, 1},
      {kPlaying, SOUNDCMD_PAUSE, SOUNDSTATE_PAUSED, true, true, 0},
      // Play again leaves a paused sound as it is.
      {kPaused, SOUNDCMD_PLAY, SOUNDSTATE_PLAYING, true, true, 0},
      {kPaused, SOUNDCMD_STOP, SOUNDSTATE_STOPPED, false, false, 1},
      {kPaused, SOUNDCMD_PAUSE, SOUNDSTATE_PAUSED, true, true, 0},
      {kPlaying, 7, SOUNDSTATE_PLAYING, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " command " << c.command);
    // Each case first stops the object, then plays and pauses as needed to reach its starting
    // state, so earlier cases leave nothing behind.
    Command(SOUNDCMD_STOP);
    if (c.from != kStopped) Command(SOUNDCMD_PLAY);
    if (c.from == kPaused) Command(SOUNDCMD_PAUSE);
    Command(c.command);
    EXPECT_EQ(m_object.GetState(), c.state);
    EXPECT_EQ(m_sound.IsPlaying(kEffect), c.playing);
    EXPECT_EQ(m_sound.IsPaused(kEffect), c.paused);
    EXPECT_EQ(m_object.IsFinished(), c.finished);
  }
}

TEST_F(SoundObjectTest, SoundPlayedOnceFinishesTwoUpdatesAfterItEnds) {
  m_object.SetLoopCount(5);  // no part in mode 0
  Command(SOUNDCMD_PLAY);
  // The tone is 4410 frames long, so after 4409 frames it still plays and the last frame ends it.
  Mix(4409);
  m_object.Update(&m_sound);
  EXPECT_EQ(m_object.IsFinished(), 0u);
  Mix(1);
  m_object.Update(&m_sound);
  EXPECT_EQ(m_object.IsFinished(), 0u) << "the command turns to stop";
  // The update after the end only turns the command to stop; this second update applies it and
  // sets finished.
  m_object.Update(&m_sound);
  EXPECT_EQ(m_object.IsFinished(), 1u);
  EXPECT_EQ(m_object.GetState(), uint32_t(SOUNDSTATE_STOPPED));
}

TEST_F(SoundObjectTest, StopWithFadeFinishesAtOnceWhileTheSoundFadesOut) {
  m_object.SetFade(true);
  Command(SOUNDCMD_PLAY);
  EXPECT_EQ(Volume(kEffect), 0) << "fading in";
  // Each fade tick moves the volume by 4, so three ticks from 0 give 12.
  for (int i = 0; i < 3; ++i) FadeTick();
  EXPECT_EQ(Volume(kEffect), 12);
  Command(SOUNDCMD_STOP);
  EXPECT_EQ(m_object.IsFinished(), 1u);
  EXPECT_TRUE(m_sound.IsPlaying(kEffect));
  // Three more ticks take 12 down to 0, and at 0 the fade stops the sound.
  for (int i = 0; i < 3; ++i) FadeTick();
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
}

TEST_F(SoundObjectTest, StopRequestFinishesAnObjectThatNeverPlayed) {
  m_object.SetCommand(SOUNDCMD_STOP);
  EXPECT_EQ(m_object.IsFinished(), 0u);
  m_object.SetCommand(SOUNDCMD_PAUSE);  // the stop request stays
  m_object.Update(&m_sound);
  EXPECT_EQ(m_object.IsFinished(), 1u);
}

TEST_F(SoundObjectTest, LoopModeWithoutCountPlaysUntilStopped) {
  // Mode 1 with loop count 0 repeats the 50–150 ms range without end. Twenty mixes of 200 ms each
  // (4 s in all) still leave it playing.
  m_object.SetMode(1)->SetLoopRange(50, 150)->SetLoopCount(0);
  Command(SOUNDCMD_PLAY);
  for (int i = 0; i < 20; ++i) {
    Mix(4410);
    m_object.Update(&m_sound);
  }
  EXPECT_TRUE(m_sound.IsPlaying(kEffect));
  EXPECT_EQ(m_object.IsFinished(), 0u);
  Command(SOUNDCMD_STOP);
  EXPECT_FALSE(m_sound.IsPlaying(kEffect));
  EXPECT_EQ(m_object.IsFinished(), 1u);
}

TEST_F(SoundObjectTest, LoopModeWithKeepPositionStartsAtTheBeginning) {
  // At 22050 Hz the 100 ms loop start is sample 2205. Loop count 2 reaches the stream as 1, and
  // keep position starts playback at 0 instead of at the loop start.
  m_object.SetMode(1)->SetLoopRange(100, 150)->SetLoopCount(2)->SetKeepPosition(true);
  Command(SOUNDCMD_PLAY);
  AudioStreamView view;
  ASSERT_TRUE(FmodTestStreamView(m_sound.FindSound(kEffect)->m_pStream, &view));
  EXPECT_EQ(view.position, 0u);
  EXPECT_EQ(view.loopStart, 2205u);
  EXPECT_EQ(view.loopCount, 1);
}

TEST_F(SoundObjectTest, ResetStateLeavesTheSoundAlone) {
  Command(SOUNDCMD_PLAY);
  // ResetState clears only the object's own state and finished flag; the sound system goes on
  // playing the effect.
  m_object.ResetState();
  EXPECT_EQ(m_object.IsFinished(), 1u);
  EXPECT_EQ(m_object.GetState(), uint32_t(SOUNDSTATE_STOPPED));
  EXPECT_TRUE(m_sound.IsPlaying(kEffect));
}

}  // namespace
