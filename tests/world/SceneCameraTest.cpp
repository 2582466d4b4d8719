// The camera over a wide and a narrow room.
#include <gtest/gtest.h>

#include "tests/world/SceneFixture.h"
#include "world/SaveState.h"

namespace scenetest {
namespace {

class SceneCameraTest : public SceneTest {
 protected:
  int CameraX() const { return m_scene->GetCamera().x; }
  // Frames until the camera settles; records every x it takes.
  std::vector<int> RunCamera(int limit = 200) {
    std::vector<int> xs;
    for (int i = 0; i < limit; ++i) {
      Frame();
      xs.push_back(CameraX());
      if (m_scene->IsCameraSettled()) break;
    }
    return xs;
  }
  void EnterNarrowRoom() {
    // Takes effect on the following frame, which is why Frame runs before returning.
    m_scene->GetRoomManager()->GotoRoom(kNarrowRoom);
    Frame();
  }
};

TEST_F(SceneCameraTest, FollowsTheHeroThreePixelsAFrameAndStopsAtTheBackgroundsEnds) {
  PlaceHero(620, 220, 0);
  const std::vector<int> right = RunCamera();
  ASSERT_GE(right.size(), 100u);
  // The camera moves 3 pixels a frame from 0: 3 after the first frame, 6 after the second.
  EXPECT_EQ(right[0], 3);
  EXPECT_EQ(right[1], 6);
  // 640 minus the 320-wide view gives 320, the furthest right the camera can go.
  EXPECT_EQ(right.back(), 320) << "the right end of a 640-wide room";
  EXPECT_FALSE(m_scene->IsCameraSettled()) << "the hero stays right of the middle";
  for (int x : right) EXPECT_LE(x, 320);

  PlaceHero(20, 220, 0);
  const std::vector<int> left = RunCamera();
  // Starting from 320, the first step left gives 317.
  EXPECT_EQ(left.front(), 317);
  EXPECT_EQ(left.back(), 0);
  for (int x : left) EXPECT_GE(x, 0);

  // Within three pixels of the middle the camera settles.
  PlaceHero(300, 220, 0);
  RunCamera();
  EXPECT_TRUE(m_scene->IsCameraSettled());
  // Camera x plus 160 is the middle of the 320-wide view; with the hero at 300, a settled camera
  // stays within 3 pixels of 140.
  EXPECT_LE(std::abs(300 - CameraX() - 160), 3);
}

TEST_F(SceneCameraTest, AFixedTargetIsClampedIntoTheBackgroundAndSettles) {
  PlaceHero(20, 220, 0);
  // Mode 1 aims the camera at a fixed target instead of the hero; 10000 is clamped into the
  // background.
  m_scene->SetCamera(1, 10000);
  EXPECT_FALSE(m_scene->IsCameraSettled());
  RunCamera();
  EXPECT_TRUE(m_scene->IsCameraSettled());
  // The target is at most 640 - 161: the view stops within 3 pixels of it.
  EXPECT_LE(std::abs(479 - CameraX() - 160), 3);

  m_scene->SetCamera(1, 0);
  RunCamera();
  EXPECT_TRUE(m_scene->IsCameraSettled());
  EXPECT_LE(CameraX(), 3) << "a target of 0 is the middle of the first screen";

  // Mode 0 gives the camera back to the hero.
  PlaceHero(620, 220, 0);
  m_scene->SetCamera(0, 0);
  RunCamera();
  EXPECT_EQ(CameraX(), 320);
}

TEST_F(SceneCameraTest, ANarrowRoomNeverScrollsAndItsCameraCountsAsSettled) {
  EnterNarrowRoom();
  PlaceHero(310, 220, 0);
  m_scene->SetCamera(1, 250);
  // Not settled yet: the new target is only handled on the next frame.
  EXPECT_FALSE(m_scene->IsCameraSettled());
  Frame();
  EXPECT_TRUE(m_scene->IsCameraSettled()) << "a script waiting for it goes on";
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_EQ(CameraX(), 0);
  }
}

TEST_F(SceneCameraTest, EveryWrittenPositionIsKeptOnTheBackground) {
  struct Case {
    bool narrow;
    int x;
    int expected;
  };
  // The narrow cases come last because EnterNarrowRoom is never undone within the loop; every wide
  // case must run first. Wide rooms clamp x to 0 to 320 and the narrow room holds it at 0, while y
  // is kept as given.
  const Case cases[] = {{false, -40, 0},   {false, 100, 100}, {false, 320, 320},
                        {false, 900, 320}, {true, -40, 0},    {true, 60, 0}};
  for (const Case& c : cases) {
    if (c.narrow) EnterNarrowRoom();
    m_scene->SetCameraPos(c.x, 77);
    EXPECT_EQ(CameraX(), c.expected) << c.narrow << " " << c.x;
    EXPECT_EQ(m_scene->GetCamera().y, 77);
  }
}

TEST_F(SceneCameraTest, ALoadedGameRestoresItemsHeroAndCameraOnTheBackground) {
  DefineItems();
  // A coin in the scene before the load, which the saved game must not bring back.
  m_scene->AddItem(kCoin);
  // A saved game in the wide room whose camera lies left of the room.
  CSaveState snapshot;
  snapshot.SetRoom(kWideRoom);
  snapshot.SetHeroPos(500, 200);
  snapshot.SetHeroDir(135);
  snapshot.SetCameraPos(-60, 0);
  snapshot.GetInventory() = {kKey, kApple};
  // The snapshot is handed to the game state, so the room change below loads it instead of
  // starting the room fresh.
  ASSERT_EQ(m_state.Serialize(&snapshot, 0), 1);
  m_scene->GetRoomManager()->ChangeRoom(kWideRoom, 1);

  // The saved x of -60 lies left of the room and is clamped to 0.
  EXPECT_EQ(CameraX(), 0);
  EXPECT_EQ(Hero().m_ptPos, Point(500, 200));
  // The walk target equals the position, so he stands still instead of heading elsewhere after the
  // load.
  EXPECT_EQ(Hero().m_ptTarget, Point(500, 200));
  EXPECT_EQ(Hero().m_nFacing, 135);
  EXPECT_EQ(Hero().m_nWantedFacing, 135);
  EXPECT_EQ(m_scene->FindItemObject(kCoin), nullptr);
  // The inventory bar shows the saved items only after Sync.
  Sync();
  EXPECT_EQ(BarItems(), (std::vector<uint32_t>{kKey, kApple}));
  Frames(5);
  EXPECT_EQ(Hero().m_ptPos, Point(500, 200)) << "he does not walk off";
}

}  // namespace
}  // namespace scenetest
