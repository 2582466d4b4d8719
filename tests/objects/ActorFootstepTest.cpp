/*
 * Checks that a walking hero asks its footstep sounds to play on the right animation frames, and
 * only for ground materials 1 to 5. The fixture gives the hero 16-frame walk clips, a 400 x 100
 * map of material 3, and one foot-A and one foot-B effect sound per material. Walk clears every
 * sound's state before each frame and afterwards records which sounds are no longer finished. The
 * last test starts the real sound system with manual mixing and registers generated MP3 resources,
 * and TearDown releases these only when StartSound ran.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Fmod.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"
#include "sound/SoundSystem.h"
#include "tests/objects/ActorTestSupport.h"
#include "tests/sound/TestSounds.h"

namespace {
using namespace objtest;

class ActorFootstepTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ArtClips(ACTOR_WALK, 16);
    // A ground is {depth, material, scale}, the three bytes Paint writes into each map pixel.
    m_map = UseMap(400, 100, {0, 3, 128});
    // The arrays have six entries so a material indexes them directly; entry 0 is never handed to
    // the hero, so material 0 has no sounds.
    for (int material = 1; material <= 5; ++material) {
      m_hero.AddFootstepA(material, &m_footA[material]);
      m_hero.AddFootstepB(material, &m_footB[material]);
    }
  }
  void TearDown() override {
    // The sound is unregistered before the resources are freed because the system was handed raw
    // pointers into them.
    if (m_soundStarted) {
      m_sound.Close();
      m_sound.UnregisterSound(0, true);
      m_resources.clear();
      FmodTestManualMix(false);
    }
    ActorTest::TearDown();
  }

  // Walks right and notes, per frame, the walking clip's frame and which
  // sounds were told to play: "A3" for foot A on material 3.
  std::vector<std::pair<int, std::string>> Walk(int frames, CSoundSystem* sound = nullptr) {
    Place(20, 50, 270);
    WalkTo(380, 50);
    std::vector<std::pair<int, std::string>> steps;
    for (int i = 0; i < frames; ++i) {
      // Clearing the state before the frame means a sound that is unfinished afterwards was
      // started in that frame.
      for (CEffectSound* s : All()) s->ResetState();
      Frame(sound);
      std::string told;
      for (int m = 1; m <= 5; ++m) {
        if (!m_footA[m].IsFinished()) told += "A" + std::to_string(m);
        if (!m_footB[m].IsFinished()) told += "B" + std::to_string(m);
      }
      // The clip frame is read after the update, so it is the frame the step was taken on.
      steps.emplace_back(m_hero.GetCurrentSprite()->m_nFrame, told);
    }
    return steps;
  }
  std::vector<CEffectSound*> All() {
    std::vector<CEffectSound*> all;
    for (int m = 1; m <= 5; ++m) {
      all.push_back(&m_footA[m]);
      all.push_back(&m_footB[m]);
    }
    return all;
  }
  void StartSound() {
    FmodTestManualMix(true);
    ASSERT_TRUE(m_sound.Init(22050, 32));
    m_soundStarted = true;
  }
  CSoundResource* AddSound(uint32_t id) {
    const std::vector<uint8_t> mp3 = test::MakeMp3(22050, {{true, 2205}});
    auto resource = std::make_unique<CSoundResource>();
    resource->Alloc(static_cast<uint32_t>(mp3.size()));
    std::memcpy(resource->GetData(), mp3.data(), mp3.size());
    resource->SetId(id);
    resource->SetSubtype(SUB_EFFECT);
    EXPECT_TRUE(m_sound.RegisterSound(resource.get()));
    m_resources.push_back(std::move(resource));
    return m_resources.back().get();
  }

  CWalkMap* m_map = nullptr;
  CEffectSound m_footA[6];
  CEffectSound m_footB[6];
  CSoundSystem m_sound;
  bool m_soundStarted = false;
  std::vector<std::unique_ptr<CSoundResource>> m_resources;
};

TEST_F(ActorFootstepTest, FeetPlayTheirMaterialsSoundOnTheirFrames) {
  // Walking right: foot A on frame 8, foot B on frame 15.
  int a = 0;
  int b = 0;
  // Facing 270 sets foot A down on frame 8 and foot B on frame 15, as in the FootAt table. The
  // clip shows frames 1 to 16 in turn, so 40 frames run 1..16, 1..16, 1..8: frame 8 comes three
  // times and frame 15 twice.
  for (const auto& [frame, told] : Walk(40)) {
    const std::string expected = frame == 8 ? "A3" : frame == 15 ? "B3" : "";
    EXPECT_EQ(told, expected) << frame;
    a += told == "A3";
    b += told == "B3";
  }
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
}

TEST_F(ActorFootstepTest, NoFootstepOffTheMaterialsOfTheTable) {
  // The floor under the hero changes after the path was found.
  for (uint8_t material : {0, 6}) {
    // Each pass starts from a standing hero, so Walk's WalkTo begins a new walk.
    m_hero.SetAction(ACTOR_DO_STOP);
    // Materials 0 and 6 lie just outside 1..5, the materials that have sounds.
    Paint(0, 0, 400, 100, {0, material, 128});
    for (const auto& [frame, told] : Walk(20)) EXPECT_EQ(told, "") << frame;
    m_hero.SetWalkMap(m_map);
    Paint(0, 0, 400, 100, {0, 3, 128});
  }
}

// A half turn from 0 to 180 takes four steps, and none of them is a walking frame.
TEST_F(ActorFootstepTest, NoFootstepsWhileTurningOrStanding) {
  Place(20, 50, 0);
  m_hero.SetWantedFacing(180);
  m_hero.SetAction(ACTOR_DO_TURN);
  for (int i = 0; i < 20; ++i) {
    Frame();
    // An effect sound that was never told to play reports itself as finished.
    for (CEffectSound* s : All()) EXPECT_EQ(s->IsFinished(), 1u);
  }
}

TEST_F(ActorFootstepTest, AFootstepSoundsInTheSoundSystem) {
  StartSound();
  m_footA[3].SetSound(AddSound(0x80FF03));
  m_footB[3].SetSound(AddSound(0x80FF13));
  bool playedA = false;
  bool playedB = false;
  Place(20, 50, 270);
  WalkTo(380, 50);
  // Sixteen frames cover one pass of the walk clip.
  for (int i = 0; i < 16; ++i) {
    Frame(&m_sound);
    const int frame = m_hero.GetCurrentSprite()->m_nFrame;
    // Each foot is sampled on the frame where it falls, while its sound should still be playing.
    if (frame == 8) playedA = m_sound.IsPlaying(0x80FF03);
    if (frame == 15) playedB = m_sound.IsPlaying(0x80FF13);
  }
  EXPECT_TRUE(playedA);
  EXPECT_TRUE(playedB);
  // The foot-A effect object itself also reports the playing state.
  EXPECT_EQ(m_footA[3].GetState(), uint32_t(SOUNDSTATE_PLAYING));
}

}  // namespace
