// The steps that choose one of a room's walk maps with numbered bands and
// start music at its loop section, and the camera's limits that rooms wider
// and narrower than the screen rely on, on the test rooms of the real scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "objects/WalkMap.h"
#include "rooms/MusicSteps.h"
#include "rooms/RoomSteps.h"
#include "rooms/WalkMapChoice.h"
#include "sound/SoundObject.h"
#include "tests/sound/TestSounds.h"
#include "tests/world/SceneFixture.h"
#include "tools/lib/PictureParts.h"

namespace scenetest {
namespace {

constexpr uint32_t kLoopTrack = 0xC0001;
constexpr uint32_t kLoopTrackEntry = 0x2000001;

class WalkMapAndMusicStepsTest : public SceneTest {
 protected:
  void AddMusic(tools::ArchiveWriter& archive) override {
    const std::vector<uint8_t> tone = test::MakeMp3(22050, {{true, 22050}});
    ASSERT_FALSE(tone.empty()) << "lame is needed";
    archive.AddEntry(kLoopTrackEntry, 0, {tools::Mp3Part(tone)});
  }
  // Runs `script` once on the room's event thread; true once it returned
  // within `limit` frames.
  bool RunScript(uint32_t roomId, std::function<void(SceneRoom&)> script, int limit = 400) {
    auto done = std::make_shared<bool>(false);
    Room(roomId).onEvent = [script, done](SceneRoom& room, const CRoomEvent&) {
      if (!*done) {
        script(room);
        *done = true;
      }
      return 1;
    };
    return RunUntil([done] { return *done; }, limit);
  }
};

TEST_F(WalkMapAndMusicStepsTest, AMadeWalkMapBecomesTheScenesWithTheBandsItNames) {
  CWalkMap* before = m_scene->GetWalkMap();
  ASSERT_NE(before, nullptr);
  const RECT third = before->GetBand(3);
  const steps::NumberedBand bands[] = {{2, 10, 20}, {4, 30, 40}, {1, 5, 6}};
  steps::ChooseWalkMap(*m_scene, 0x6FFFF, bands);
  EXPECT_EQ(m_scene->GetWalkMap(), before) << "a missing map changes nothing";
  EXPECT_NE(before->GetBand(2).top, 10);
  m_scene->AddRoomObject(kWalkMapEntry, 0x60006);
  steps::ChooseWalkMap(*m_scene, 0x60006, bands);
  CWalkMap* chosen = m_scene->GetWalkMap();
  ASSERT_EQ(chosen, m_scene->FindRoomObject(0x60006));
  for (const steps::NumberedBand& band : bands) {
    EXPECT_EQ(chosen->GetBand(band.band).top, band.first) << band.band;
    EXPECT_EQ(chosen->GetBand(band.band).bottom, band.last) << band.band;
  }
  EXPECT_EQ(chosen->GetBand(3).top, third.top) << "left out";
  EXPECT_EQ(chosen->GetBand(3).bottom, third.bottom);
}

TEST_F(WalkMapAndMusicStepsTest, MusicFromItsLoopSectionPlaysOn) {
  m_scene->DefineTrack(kLoopTrack, kLoopTrackEntry);
  steps::StartMusicAtLoop(*m_scene, kLoopTrack, 100, 900, 0);
  auto* track = dynamic_cast<CSoundObject*>(m_scene->FindObject(kLoopTrack));
  ASSERT_NE(track, nullptr);
  // The one-second track loops its section for ever.
  Frames(80);
  EXPECT_EQ(track->GetState(), uint32_t(SOUNDSTATE_PLAYING));
  // A track that is not defined is left alone.
  steps::StartMusicAtLoop(*m_scene, 0xC0009, 100, 900, 0);
  EXPECT_EQ(m_scene->FindObject(0xC0009), nullptr);
}

// The camera never shows anything left of the background, and a camera
// wait on a background no wider than the screen ends.
TEST_F(WalkMapAndMusicStepsTest, TheCameraStaysOnTheBackgroundAndItsWaitEnds) {
  PlaceHero(22, 200, 0);
  steps::CenterCameraOnHero(*m_scene);
  EXPECT_EQ(m_scene->GetCamera().x, 0);
  m_scene->GetRoomManager()->ChangeRoom(kNarrowRoom, 1);
  Frame();
  EXPECT_TRUE(RunScript(
      kNarrowRoom, [](SceneRoom& room) { steps::CameraWait(room, 480); }, 20));
  EXPECT_EQ(m_scene->GetCamera().x, 0);
}

}  // namespace
}  // namespace scenetest
