// The cutscene player on cutscene archives written from the list of what
// each cutscene holds, under the fixed-step clock: the images visible at
// sampled times, how a cutscene ends and what it leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "base/InputEvent.h"
#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Sprite.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "screens/CutscenePlayer.h"
#include "screens/ScreenHost.h"
#include "sound/SoundObject.h"
#include "sound/SoundSystem.h"
#include "tests/TestSupport.h"
#include "tests/resources/MemoryFixture.h"
#include "tools/lib/TestDataCutscenes.h"

namespace {

constexpr uint32_t kStepMs = 20;

// Stands in for the application: a display without a screen, the cutscene
// mode switch and the done flag as the application handles them.
class PlayerHost : public CScreenHost {
 public:
  CPreDraw* GetDisplay() const override { return const_cast<CPreDraw*>(&m_display); }
  void SetBusy(bool, bool) override {}
  void SetInputEnabled(bool) override {}
  void SetMenuMode(bool) override {}
  void SetCutsceneMode(bool on) override {
    if (on == m_cutsceneMode) return;
    m_cutsceneMode = on;
    if (on) {
      m_player->Activate(true);
    } else {
      m_player->Activate(false);
      m_player->m_bDone = 1;
    }
  }
  CSceneServices GetSceneServices() override {
    CSceneServices services;
    services.sound = m_sound;
    services.resourceFolder = m_folder;
    return services;
  }
  CCursor* GetCursor() const override { return nullptr; }
  CViewport* GetViewport() const override { return const_cast<CViewport*>(&m_viewport); }
  bool IsSuspended() const override { return false; }

  CPreDraw m_display{nullptr};
  CViewport m_viewport;
  CCutscenePlayer* m_player = nullptr;
  CSoundSystem* m_sound = nullptr;
  std::u16string m_folder;
  bool m_cutsceneMode = false;
};

class CutscenePlayerTest : public test::MemoryFixture {
 protected:
  void SetUp() override {
    MemoryFixture::SetUp();
    ClockSetFixedStep(kStepMs);
  }
  void TearDown() override {
    m_player.Shutdown();
    ClockSetFixedStep(0);
    MemoryFixture::TearDown();
  }

  // Archives with soundtracks of `soundtrackFrames` samples (0: none), and
  // the player on them with sound system `sound`.
  void Start(uint32_t soundtrackFrames, CSoundSystem* sound) {
    ASSERT_TRUE(tools::WriteCutsceneArchives(m_dir.Path(), soundtrackFrames));
    m_host.m_player = &m_player;
    m_host.m_sound = sound;
    m_host.m_folder = Utf8ToWide(m_dir.Path());
    ASSERT_TRUE(m_player.Init(&m_host));
  }

  void Play(uint32_t id) {
    m_player.SetCutscene(id);
    m_player.m_bDone = 0;
    m_host.SetCutsceneMode(true);
  }

  // One frame of the player; the clock then moves on by one step.
  void Frame() {
    m_player.Frame();
    ClockAdvanceFrame();
  }

  // Runs frames until `ms` have passed since the first frame, which starts
  // the cutscene's timer; then one more frame applies what is due.
  void RunTo(uint32_t ms) {
    while (m_clockMs < ms && m_host.m_cutsceneMode) {
      Frame();
      m_clockMs += kStepMs;
    }
    if (m_host.m_cutsceneMode) m_player.Frame();
  }

  // The slots whose images are shown, one bit a slot.
  SlotSet Visible() const {
    SlotSet set = 0;
    for (int slot = 0; slot < kCutsceneSlots; ++slot) {
      const CSprite* image = m_player.GetImage(slot);
      if (image != nullptr && image->m_bVisible) set |= SlotSet{1} << slot;
    }
    return set;
  }

  test::TempDir m_dir;
  PlayerHost m_host;
  CCutscenePlayer m_player;
  uint32_t m_clockMs = 0;
};

TEST_F(CutscenePlayerTest, EveryCutsceneFindsEachOfItsEntries) {
  Start(2205, nullptr);
  for (uint32_t id = 0x400001; id <= 0x40000B; ++id) {
    const CutsceneScript* script = FindCutsceneScript(id);
    ASSERT_NE(script, nullptr) << std::hex << id;
    Play(id);
    EXPECT_NE(m_player.GetSoundtrack(), nullptr) << std::hex << id;
    for (int slot = 0; slot < script->SlotCount(); ++slot) {
      ASSERT_NE(m_player.GetImage(slot), nullptr) << std::hex << id << " slot " << slot;
      EXPECT_FALSE(m_player.GetImage(slot)->m_bVisible) << "hidden until the first frame";
    }
    EXPECT_EQ(m_player.GetImage(script->SlotCount()), nullptr);
    m_host.SetCutsceneMode(false);
    EXPECT_EQ(m_player.GetImage(0), nullptr) << "unloaded";
  }
  EXPECT_EQ(FindCutsceneScript(0x40000C), nullptr);
  EXPECT_EQ(FindCutsceneScript(0x400000), nullptr);
}

struct Sample {
  uint32_t ms;
  SlotSet visible;
};

struct CueCase {
  uint32_t id;
  std::vector<Sample> samples;
};

// Each sample is taken on the frame at (or first after) its time; the
// times sit on and just before the cues the cases name.
TEST_F(CutscenePlayerTest, VisibleImagesFollowTheCueTables) {
  Start(0, nullptr);
  const CueCase cases[] = {
      {0x400001,
       {{0, Slots({0})},
        {28980, Slots({0})},
        {29000, Slots({0, 1})},
        {42500, Slots({0, 2, 3})},
        {101000, Slots({0}) | SlotRange(7, 12)},
        {115480, Slots({0}) | SlotRange(7, 14)},
        {115500, Slots({15})},
        {169000, Slots({25})},
        {192000, Slots({25, 26, 27})},
        {209980, Slots({25, 26, 27})}}},
      {0x400004,
       {{24740, Slots({0, 3, 4, 5})},
        {24760, Slots({0, 6})},
        {37000, Slots({0, 6, 11})},
        {46000, Slots({0, 12})},
        {47400, Slots({0, 12, 13, 14})}}},
      {0x400007,
       {{56380, Slots({0, 1, 3, 4, 5})},
        {56400, Slots({6})},
        {58400, Slots({7})},
        {72000, SlotRange(7, 10)}}},
      {0x400009,
       {{3000, Slots({0, 1})},
        {18000, Slots({0})},
        {21000, Slots({0, 2})},
        {53000, Slots({0})},
        {72000, Slots({0, 5})},
        {133980, Slots({0, 5})}}},
      {0x40000A,
       {{1860, Slots({0})},
        {1880, Slots({0, 1})},
        {5240, Slots({0})},
        {7200, Slots({0, 2})},
        {9000, Slots({0})}}},
      {0x40000B, {{14800, SlotRange(0, 4)}, {18500, Slots({0, 5})}}},
  };
  for (const CueCase& c : cases) {
    Play(c.id);
    m_clockMs = 0;
    for (const Sample& sample : c.samples) {
      RunTo(sample.ms);
      ASSERT_TRUE(m_host.m_cutsceneMode) << std::hex << c.id << std::dec << " at " << sample.ms;
      EXPECT_EQ(Visible(), sample.visible)
          << std::hex << c.id << std::dec << " at " << sample.ms << " ms";
    }
    m_host.SetCutsceneMode(false);
  }
}

TEST_F(CutscenePlayerTest, ImagesArePlacedOnTheFirstFrame) {
  Start(0, nullptr);
  Play(0x400002);
  Frame();
  const Point expected[] = {{0, 0}, {165, 10}, {64, 22}, {64, 70}, {37, 6}, {10, 137}, {69, 38}};
  for (int slot = 0; slot < 7; ++slot) {
    EXPECT_EQ(m_player.GetImage(slot)->m_ptPos, expected[slot]) << slot;
    EXPECT_EQ(m_player.GetImage(slot)->m_bWorldSpace, 0);
  }
}

TEST_F(CutscenePlayerTest, OnlyTheLatestDueCueIsApplied) {
  Start(0, nullptr);
  // Two cues come due between two frames: 5400 ms shows slot 1, 9640 ms
  // slot 2; only the later one is applied, so slot 1 never shows.
  Play(0x400002);
  Frame();
  Sleep(9700);
  m_player.Frame();
  EXPECT_EQ(Visible(), Slots({0, 2}));
}

TEST_F(CutscenePlayerTest, TheTimerEndsTheCutsceneWithoutPresentingTheLastFrame) {
  Start(0, nullptr);
  Play(0x400003);
  RunTo(4980);
  EXPECT_TRUE(m_host.m_cutsceneMode);
  RunTo(5000);
  EXPECT_FALSE(m_host.m_cutsceneMode);
  EXPECT_EQ(m_player.m_bDone, 1);
}

TEST_F(CutscenePlayerTest, ATapEndsTheCutsceneEvenOnItsFirstFrame) {
  Start(0, nullptr);
  for (const bool firstFrame : {true, false}) {
    Play(0x400005);
    if (!firstFrame) RunTo(4000);
    m_player.OnInput(PEN_DOWN, 10, 10);
    m_player.Frame();
    EXPECT_TRUE(m_host.m_cutsceneMode) << "a pen down is no tap";
    m_player.OnInput(PEN_UP, 10, 10);
    m_player.Frame();
    EXPECT_FALSE(m_host.m_cutsceneMode);
    EXPECT_EQ(m_player.m_bDone, 1);
  }
}

TEST_F(CutscenePlayerTest, ReactivationStartsAgainFromTheBeginning) {
  Start(0, nullptr);
  Play(0x400006);
  RunTo(4200);
  EXPECT_EQ(Visible(), Slots({0, 1, 2}));
  // The window loses and regains activation: the cutscene mode stays.
  m_player.Activate(false);
  m_player.Activate(true);
  Frame();
  EXPECT_EQ(Visible(), Slots({0}));
}

TEST_F(CutscenePlayerTest, AnUnknownCutsceneOnlyEndsByATap) {
  Start(0, nullptr);
  Play(0x40000C);
  EXPECT_EQ(m_player.GetImage(0), nullptr);
  Sleep(300000);
  m_player.Frame();
  EXPECT_TRUE(m_host.m_cutsceneMode);
  m_player.OnInput(PEN_UP, 1, 1);
  m_player.Frame();
  EXPECT_FALSE(m_host.m_cutsceneMode);
}

TEST_F(CutscenePlayerTest, ImagesLeaveNoDirtyRectanglesBehind) {
  Start(0, nullptr);
  Play(0x400004);
  RunTo(47400);
  EXPECT_TRUE(m_host.m_display.GetDirtyRects().empty());
}

// A sound system that plays nothing: the soundtrack ends at once.
TEST_F(CutscenePlayerTest, TheSoundtrackPlaysAtTheSpeechVolumeAndTheMusicVolumeComesBack) {
  CSoundSystem sound;
  sound.SetSpeechVolume(200);
  sound.SetMusicVolume(60);
  Start(2205, &sound);
  for (const uint32_t id : {0x400008u, 0x400009u}) {
    Play(id);
    EXPECT_EQ(sound.GetMusicVolume(), 200) << "the soundtrack plays at the speech volume";
    for (int frame = 0; frame < 10 && m_host.m_cutsceneMode; ++frame) Frame();
    EXPECT_FALSE(m_host.m_cutsceneMode) << "the soundtrack's end ends the cutscene";
    EXPECT_EQ(m_player.m_bDone, 1);
    EXPECT_EQ(sound.GetMusicVolume(), 60) << "the player's own music volume is back";
  }
  // Ended by a tap, after losing the window in between.
  Play(0x400001);
  m_player.Activate(false);
  m_player.Activate(true);
  EXPECT_EQ(sound.GetMusicVolume(), 200);
  m_player.OnInput(PEN_UP, 5, 5);
  m_player.Frame();
  EXPECT_EQ(sound.GetMusicVolume(), 60);
}

}  // namespace
