// Music tracks from the music archive: defined, loaded, played, faded,
// looped and released.
#include <gtest/gtest.h>

#include "sound/SoundObject.h"
#include "tests/sound/TestSounds.h"
#include "tests/world/SceneFixture.h"

namespace scenetest {
namespace {

// The scene knows tracks by these identifiers, and each is defined over one of the archive entries
// below.
constexpr uint32_t kFirst = 0xC0001;
constexpr uint32_t kSecond = 0xC0002;
constexpr uint32_t kFirstEntry = 0x2000001;
constexpr uint32_t kSecondEntry = 0x2000002;
// One second at the mixing rate; a frame mixes 40 ms.
constexpr uint32_t kSecond22k = 22050;
// The volume a track settles at when it plays with no fade, as the tests expect it.
constexpr int kMusicVolume = 106;

class SceneMusicTest : public SceneTest {
 protected:
  void AddMusic(tools::ArchiveWriter& archive) override {
    // One second of tone at the mixing rate, which is 25 frames of 40 ms.
    const std::vector<uint8_t> tone = test::MakeMp3(22050, {{true, kSecond22k}});
    // The fixture fails here when the tone cannot be encoded, instead of running tests with no
    // music.
    ASSERT_FALSE(tone.empty()) << "lame is needed";
    archive.AddEntry(kFirstEntry, 0, {tools::Mp3Part(tone)});
    archive.AddEntry(kSecondEntry, 0, {tools::Mp3Part(tone)});
  }
  void SetUp() override {
    SceneTest::SetUp();
    // Each test starts with both tracks defined but none loaded.
    m_scene->DefineTrack(kFirst, kFirstEntry);
    m_scene->DefineTrack(kSecond, kSecondEntry);
  }
  bool Playing(uint32_t entry) { return m_sound.IsPlaying(entry); }
  int Volume(uint32_t entry) {
    const CSoundEntry* sound = m_sound.FindSound(entry);
    // A track with no sound entry gives -1, which no expected volume matches.
    return sound != nullptr ? FSOUND_GetVolume(sound->m_nChannel) : -1;
  }
};

TEST_F(SceneMusicTest, ATrackIsDefinedOnceLoadedAsAnObjectPlayedAndReleased) {
  // Redefining a known track is ignored; the check below shows the first entry kept.
  m_scene->DefineTrack(kFirst, kSecondEntry);
  EXPECT_EQ(m_scene->FindTrack(kFirst)->entryId, kFirstEntry) << "the first definition stays";
  EXPECT_EQ(m_scene->FindObject(kFirst), nullptr) << "not loaded yet";

  // This track was never defined, so loading and playing it makes no object.
  m_scene->LoadTrack(0xC0009);
  m_scene->PlayTrack(0xC0009, 1);
  m_scene->PlayTrack(kFirst, 0);
  EXPECT_EQ(m_scene->FindObject(0xC0009), nullptr);

  // Syncing first makes the lists valid, so the two checks after the load show that the load
  // itself marked them out of date.
  Sync();
  m_scene->LoadTrack(kFirst);
  CMusicTrack* track = m_scene->FindTrackObject(kFirst);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(m_scene->FindObject(kFirst), track);
  EXPECT_EQ(track->GetSubtype(), SUB_MUSICTRACK);
  EXPECT_FALSE(m_scene->IsResourceListValid());
  EXPECT_FALSE(m_scene->IsObjectListValid());
  Sync();
  // The six objects from before the load plus the track object.
  EXPECT_EQ(m_list.GetSceneList().size(), 7u) << "the hero, five room objects and the track";
  m_scene->LoadTrack(kFirst);
  EXPECT_EQ(m_scene->FindTrackObject(kFirst), track) << "loaded once";

  m_scene->PlayTrack(kFirst, 1);
  Frame();
  EXPECT_TRUE(Playing(kFirstEntry));
  EXPECT_EQ(Volume(kFirstEntry), kMusicVolume) << "no other track: no fade-in";

  // The stop releases the object at once but keeps the definition. The second stop and the frames
  // after it show that stopping a released track leaves nothing behind.
  m_scene->StopTrack(kFirst);
  EXPECT_FALSE(Playing(kFirstEntry));
  EXPECT_EQ(m_scene->FindObject(kFirst), nullptr);
  ASSERT_NE(m_scene->FindTrack(kFirst), nullptr) << "the definition stays";
  m_scene->StopTrack(kFirst);
  Frames(3);
  m_scene->UndefineTrack(kFirst, 0);
  EXPECT_EQ(m_scene->FindTrack(kFirst), nullptr);
}

TEST_F(SceneMusicTest, PlayingAnotherTrackFadesTheFirstOutReleasesItAndFadesIn) {
  const auto loadLooping = [this](uint32_t track) {
    m_scene->LoadTrack(track);
    // Mode 1 with a loop count of 0 plays on; the loop test's third case plays past 100 frames
    // this way.
    m_scene->FindTrackObject(track)->SetMode(1)->SetLoopRange(0, 1000)->SetLoopCount(0);
  };
  loadLooping(kFirst);
  m_scene->PlayTrack(kFirst, 1);
  Frames(3);
  ASSERT_TRUE(Playing(kFirstEntry));
  ASSERT_EQ(Volume(kFirstEntry), kMusicVolume);

  loadLooping(kSecond);
  m_scene->PlayTrack(kSecond, 1);
  Frame();
  EXPECT_TRUE(Playing(kSecondEntry));
  EXPECT_LT(Volume(kSecondEntry), kMusicVolume) << "fading in";
  EXPECT_TRUE(Playing(kFirstEntry)) << "fading out";
  EXPECT_LT(Volume(kFirstEntry), kMusicVolume);
  ASSERT_NE(m_scene->FindTrackObject(kFirst), nullptr);

  // The first track's fade-out ends in its release within 100 frames, while its definition stays.
  ASSERT_TRUE(RunUntil([this] { return m_scene->FindTrackObject(kFirst) == nullptr; }, 100));
  EXPECT_FALSE(Playing(kFirstEntry));
  EXPECT_NE(m_scene->FindTrack(kFirst), nullptr);
  EXPECT_TRUE(RunUntil([this] { return Volume(kSecondEntry) == kMusicVolume; }, 100));
  EXPECT_TRUE(Playing(kSecondEntry));

  // A track that is loaded but silent is released at the next update.
  loadLooping(kFirst);
  // The first track is loaded but not played, and it is dropped at the next frame even though no
  // fade is asked for.
  m_scene->PlayTrack(kSecond, 0);
  Frame();
  EXPECT_EQ(m_scene->FindTrackObject(kFirst), nullptr);
}

TEST_F(SceneMusicTest, TracksLoopAsTheirSectionsSay) {
  struct Case {
    uint32_t mode;
    int loopCount;
    int framesPlaying;  // still playing after this many frames
    int framesEnded;    // ended after this many (0: plays on)
  };
  // A second is 25 frames; a section of 100 ms three times is 300 ms more.
  const Case cases[] = {{0, 3, 24, 26}, {1, 3, 27, 29}, {1, 0, 100, 0}};
  for (const Case& c : cases) {
    // Each case loads afresh, because the stop at the end of the loop released the previous
    // object.
    m_scene->LoadTrack(kFirst);
    m_scene->FindTrackObject(kFirst)->SetMode(c.mode)->SetLoopRange(100, 200)->SetLoopCount(
        c.loopCount);
    m_scene->PlayTrack(kFirst, 0);
    Frames(c.framesPlaying);
    // In mode 0 the loop count does not matter: the track plays at 24 frames (960 ms) and has
    // ended at 26 (1040 ms), around the tone's one second.
    EXPECT_TRUE(Playing(kFirstEntry)) << c.mode << " " << c.loopCount;
    if (c.framesEnded != 0) {
      Frames(c.framesEnded - c.framesPlaying);
      EXPECT_FALSE(Playing(kFirstEntry)) << c.mode << " " << c.loopCount;
    }
    m_scene->StopTrack(kFirst);
  }
}

TEST_F(SceneMusicTest, ATrackPlayedAgainWhileWaitingForReleaseStaysLoaded) {
  m_scene->LoadTrack(kFirst);
  m_scene->PlayTrack(kFirst, 0);
  Frame();
  // After one frame the first track is playing, so starting the second one fades the first out and
  // marks it for release.
  m_scene->LoadTrack(kSecond);
  // The first fades out and waits to be released, then is wanted again.
  m_scene->PlayTrack(kSecond, 1);
  m_scene->StopTrack(kSecond);
  // Playing the first again while its release is pending cancels the release.
  m_scene->PlayTrack(kFirst, 0);
  // 40 frames are 1.6 s, past the end of the one-second tone, so the track has stopped but its
  // object is still loaded.
  Frames(40);
  EXPECT_FALSE(Playing(kFirstEntry)) << "it has played to its end";
  EXPECT_NE(m_scene->FindTrackObject(kFirst), nullptr);
}

}  // namespace
}  // namespace scenetest
