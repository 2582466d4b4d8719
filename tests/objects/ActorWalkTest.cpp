/*
 * Tests how the hero walks. It covers turning before walking, the clip and mirroring per
 * direction, step sizes per axis, speed against frame rate, routing round a wall, goals that need
 * no walk or cannot be reached, changing the destination, depth bands with the map's scale and
 * shading, and the shadow frame that goes with each walking frame. The fixture gives idle, turn
 * and 16-frame walk clips for the five art facings and a 200 x 200 map of depth 20, material 1,
 * scale 128. WalkFrames runs frames until the walk is done; ShadowFrames walks right and records
 * the shadow's frames.
 */
#include <gtest/gtest.h>

#include "objects/WalkMath.h"
#include "tests/objects/ActorTestSupport.h"

namespace {
using namespace objtest;

class ActorWalkTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // Scale value 128: 6 pixels a step at the base step 5 (5.9999995).
    ArtClips(ACTOR_IDLE);
    ArtClips(ACTOR_TURN);
    ArtClips(ACTOR_WALK, 16);
    m_map = UseMap(200, 200, {20, 1, 128});
  }
  // Frames until the walk is done, at most `max`; the positions after each.
  std::vector<Point> WalkFrames(int max = 100) {
    std::vector<Point> positions;
    // The cap of max frames keeps a walk that never finishes from looping forever.
    while (!m_hero.m_bWalkDone && static_cast<int>(positions.size()) < max) {
      Frame();
      positions.push_back(m_hero.m_ptPos);
    }
    return positions;
  }

  // Standing, the shadow shows its first frame; then, walking, the frames
  // the shadow shows where the body shows 1, 2, 3 and so on.
  std::vector<int> ShadowFrames() {
    Place(20, 100, 270);
    // Standing, two draws are made, shadow then body, and the shadow shows its first frame (source
    // left 0).
    auto draws = Frame();
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].src.left, 0);
    WalkTo(180, 100);
    std::vector<int> shown;
    for (int i = 0; i < 20; ++i) {
      draws = Frame();
      // The loop stops once a frame no longer draws exactly shadow and body.
      if (draws.size() != 2u) break;
      // The walk frames are 10-pixel strips, so body frame i starts at (i % 16) * 10.
      EXPECT_EQ(draws[1].src.left, (i % 16) * 10);
      // Dividing the source left by 10 and adding 1 gives a 1-based frame number.
      shown.push_back(draws[0].src.left / 10 + 1);
    }
    return shown;
  }

  CWalkMap* m_map = nullptr;
};

TEST_F(ActorWalkTest, TheHeroTurnsTowardTheWalkFirstAndWalksOnlyThen) {
  Place(100, 150, 0);
  WalkTo(100, 60);
  // A goal straight up (smaller y) means facing 180. From 0 the half turn passes 315, 270 and 225,
  // which are drawn as the mirrored 45, 90 and 135 turn clips. The first walk frame does not move,
  // and the next steps 4 pixels up.
  EXPECT_EQ(m_hero.m_nWantedFacing, 180);
  EXPECT_EQ(m_hero.GetAnimState(), ACTOR_TURN);
  struct Shown {
    int facing;
    uint32_t id;
    bool mirrored;
    int y;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  for (int i = 0; i < 6; ++i) {
    const auto draws = Frame();
    ASSERT_FALSE(draws.empty());
    shown.push_back({m_hero.m_nFacing, BodyId(draws), Mirrored(draws.back()), m_hero.m_ptPos.y});
  }
  const std::vector<Shown> expected = {
      {315, ClipId(ACTOR_TURN, 45), true, 150},   {270, ClipId(ACTOR_TURN, 90), true, 150},
      {225, ClipId(ACTOR_TURN, 135), true, 150},  {180, ClipId(ACTOR_TURN, 180), false, 150},
      {180, ClipId(ACTOR_WALK, 180), false, 150}, {180, ClipId(ACTOR_WALK, 180), false, 146},
  };
  EXPECT_EQ(shown, expected);
}

TEST_F(ActorWalkTest, EachDirectionWalksWithItsOwnOrItsMirroredClip) {
  struct Case {
    Point goal;
    int facing;
    uint32_t id;
    bool mirrored;
  } cases[] = {
      {{100, 140}, 0, ClipId(ACTOR_WALK, 0), false},
      {{70, 130}, 45, ClipId(ACTOR_WALK, 45), false},
      {{60, 100}, 90, ClipId(ACTOR_WALK, 90), false},
      {{70, 70}, 135, ClipId(ACTOR_WALK, 135), false},
      {{100, 60}, 180, ClipId(ACTOR_WALK, 180), false},
      {{130, 70}, 225, ClipId(ACTOR_WALK, 135), true},
      {{140, 100}, 270, ClipId(ACTOR_WALK, 90), true},
      {{130, 130}, 315, ClipId(ACTOR_WALK, 45), true},
  };
  for (const Case& c : cases) {
    m_hero.SetAction(ACTOR_DO_STOP);
    Place(100, 100, c.facing);
    WalkTo(c.goal.x, c.goal.y);
    // Down (larger y) is 0, up is 180, left is 90 and right is 270. Facings 225, 270 and 315
    // mirror the 135, 90 and 45 clips.
    EXPECT_EQ(m_hero.m_nWantedFacing, c.facing);
    EXPECT_EQ(m_hero.GetAnimState(), ACTOR_WALK) << c.facing;
    const auto draws = Frame();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(BodyId(draws), c.id) << c.facing;
    EXPECT_EQ(Mirrored(draws.back()), c.mirrored) << c.facing;
    // Moved toward the goal on both axes.
    const Point p = m_hero.m_ptPos;
    EXPECT_EQ(Sign(p.x - 100), Sign(c.goal.x - 100)) << c.facing;
    EXPECT_EQ(Sign(p.y - 100), Sign(c.goal.y - 100)) << c.facing;
  }
}

TEST_F(ActorWalkTest, AStepAFrameAcrossThreeQuartersUpAndDownSevenEighthsOnDiagonals) {
  struct Case {
    Point start, goal;
    int facing;
    std::vector<int> xs, ys;  // the first four positions
    int frames;               // to the goal
  } cases[] = {
      {{20, 100}, {80, 100}, 270, {26, 32, 38, 44}, {100, 100, 100, 100}, 10},
      {{80, 100}, {20, 100}, 90, {74, 68, 62, 56}, {100, 100, 100, 100}, 10},
      {{100, 20}, {100, 56}, 0, {100, 100, 100, 100}, {25, 29, 34, 38}, 8},
      {{20, 20}, {60, 60}, 315, {24, 27, 31, 35}, {24, 27, 31, 35}, 11},
  };
  // Positions round half up. Horizontally the step is 5.9999995, so 20 becomes 26, 32 and so on,
  // and 60 pixels take 10 frames. Vertically the step is 4.5, giving 24.5 -> 25, 29, 33.5 -> 34,
  // 38, and 36 pixels take 8 frames. On a diagonal each axis moves about 3.71 a frame, giving 24,
  // 27, 31, 35, and 40 pixels take 11 frames.
  for (const Case& c : cases) {
    m_hero.SetAction(ACTOR_DO_STOP);
    Place(c.start.x, c.start.y, c.facing);
    WalkTo(c.goal.x, c.goal.y);
    EXPECT_EQ(m_hero.m_bActionDone, 0);
    EXPECT_EQ(m_hero.m_bWalkDone, 0);
    // The frame count also checks that the walk is done on the frame that reaches the goal.
    const std::vector<Point> walked = WalkFrames();
    ASSERT_GE(walked.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(walked[i], Point(c.xs[i], c.ys[i])) << c.facing << " " << i;
    }
    EXPECT_EQ(static_cast<int>(walked.size()), c.frames) << c.facing;
    // Arrived: both flags set in the frame that reached the goal.
    EXPECT_EQ(m_hero.m_ptPos, c.goal);
    EXPECT_EQ(m_hero.m_bActionDone, 1);
    EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
    EXPECT_EQ(m_hero.GetAnimState(), ACTOR_IDLE);
    // After the walk the wanted facing matches the held one, so no turn is left pending.
    EXPECT_EQ(m_hero.m_nWantedFacing, m_hero.m_nFacing);
  }
}

TEST_F(ActorWalkTest, AtSeventeenFramesAndBaseStepSixTheHeroCoversAHundredAndTwoPixelsASecond) {
  m_hero.SetFps(17);
  // At 17 ticks a second and 6 pixels a step at full size, one second of ticks covers 17 * 6 = 102
  // pixels.
  m_hero.GetWalker().SetBaseStep(6);
  m_map = UseMap(400, 200, {0, 1, 105});  // 99.7 per cent: full size
  Place(20, 100, 270);
  WalkTo(380, 100);
  // 1000 / 17 rounds to 59 ms a tick.
  for (int i = 0; i < 17; ++i) {
    Sleep(59);
    m_hero.Update(&m_pd, nullptr);
  }
  EXPECT_EQ(m_hero.m_ptPos.x - 20, 102);
}

TEST_F(ActorWalkTest, AStepRateOfZeroWalksAsOneFrameASecond) {
  // SetFps keeps only the low byte, so the step rate is 0. A rate of 0 walks one step of 6 pixels
  // a second, 0.6 per 100 ms frame: 20.6, 21.2, 21.8, 22.4 and 23 round to the values below.
  m_hero.SetFps(256);  // the low byte: 0
  EXPECT_EQ(m_hero.GetWalker().GetStepRate(), 0);
  EXPECT_EQ(m_hero.GetFps(), 0);
  Place(20, 100, 270);
  WalkTo(80, 100);
  std::vector<int> xs;
  for (int i = 0; i < 5; ++i) {
    Frame();
    xs.push_back(m_hero.m_ptPos.x);
  }
  // 0.6 pixels in each 100 ms frame.
  EXPECT_EQ(xs, (std::vector<int>{21, 21, 22, 22, 23}));
}

TEST_F(ActorWalkTest, AWalkAroundAWallEndsOnTheGoal) {
  // The wall covers x 96..104 from the top down to y 160, so the path must pass below it.
  Paint(96, 0, 104, 160, {0, 0, 0});
  m_hero.SetWalkMap(m_map);
  Place(40, 40, 270);
  WalkTo(160, 40);
  const std::vector<Point> walked = WalkFrames(200);
  ASSERT_FALSE(walked.empty());
  EXPECT_EQ(walked.back(), Point(160, 40));
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  EXPECT_EQ(m_hero.m_bActionDone, 1);
  // No position on the way lies inside the wall.
  for (const Point& p : walked) EXPECT_TRUE(p.x < 96 || p.x >= 104 || p.y >= 160);
}

TEST_F(ActorWalkTest, AWalkThatWouldEndWhereTheHeroStandsIsDoneAtOnce) {
  Place(40, 40, 0);
  // Action 7 is running when the new destination arrives, and the destination stops it.
  m_hero.SetAction(ACTOR_DO_ACTION_7);
  // The goal's cell is the hero's.
  m_hero.SetDestination(41, 41);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  m_hero.SetAction(ACTOR_DO_ACTION_7);
  // A walk to the hero's own cell returns 0, sets both flags, keeps the restarted action 7 and
  // snaps the target to the hero's point.
  EXPECT_EQ(m_hero.SetAction(ACTOR_DO_WALK), 0);
  EXPECT_EQ(m_hero.m_bActionDone, 1);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_ACTION_7);
  EXPECT_EQ(m_hero.GetAnimState(), ACTOR_ACTION_7);
  EXPECT_EQ(m_hero.m_ptTarget, Point(40, 40));

  // A goal behind a wall that closes the hero in is unreachable: the same.
  Paint(60, 0, 70, 200, {0, 0, 0});
  m_hero.SetWalkMap(m_map);
  m_hero.SetDestination(150, 40);
  EXPECT_EQ(m_hero.SetAction(ACTOR_DO_WALK), 0);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  EXPECT_EQ(m_hero.m_ptPos, Point(40, 40));
}

TEST_F(ActorWalkTest, ANewDestinationStopsTheHeroAndTheSameOneChangesNothing) {
  Place(40, 40, 270);
  WalkTo(120, 40);
  // A wanted facing chosen during the walk is kept by the same destination and cleared by a new
  // one.
  m_hero.SetWantedFacing(0);
  EXPECT_EQ(m_hero.m_bFacingSet, 1);
  m_hero.SetDestination(120, 40);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_WALK);
  EXPECT_EQ(m_hero.m_bFacingSet, 1);
  m_hero.SetDestination(140, 40);
  EXPECT_EQ(m_hero.m_nAction, ACTOR_DO_STOP);
  EXPECT_EQ(m_hero.m_bWalkDone, 1);
  EXPECT_EQ(m_hero.m_bFacingSet, 0);
  EXPECT_EQ(m_hero.m_ptTarget, Point(140, 40));
}

TEST_F(ActorWalkTest, BandsGivePrioritiesAndTheMapGivesScaleAndShade) {
  Clip(ACTOR_SHADOW, 90, 1);
  m_hero.SetWalkMap(m_map);
  // Bands cover top to bottom with the bottom excluded, and band n sets plane bit 24+n. So y 100
  // is in band 2 (0x04000000), y 120 is in both bands, y 150 is in band 3 only, and y 160 is in
  // neither.
  m_map->SetBand(2, 100, 150);
  m_map->SetBand(3, 110, 160);
  // From y 150 the ground has depth 70 and scale value 64. Scale is 7 + 0.8828125 * s per cent:
  // 128 gives 120 (a 12-pixel body), and 64 gives 63.5 (6 pixels). Shading switches from darken at
  // depth 20 to lighten at depth 70.
  Paint(0, 150, 200, 200, {70, 1, 64});
  struct Case {
    Point at;
    uint32_t planes;
    int size;        // the scaled width of the 10 x 20 body
    uint32_t shade;  // the body's shading by depth
  } cases[] = {
      {{100, 60}, 0, 12, SBF_DARKEN},
      {{100, 100}, 0x04000000, 12, SBF_DARKEN},
      {{100, 120}, 0x0C000000, 12, SBF_DARKEN},
      {{100, 150}, 0x08000000, 6, SBF_LIGHTEN},  // scale value 64: 63.5 per cent
      {{100, 160}, 0, 6, SBF_LIGHTEN},
  };
  for (const Case& c : cases) {
    Place(c.at.x, c.at.y, 270);
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    const DrawCall& shadow = draws[0];
    const DrawCall& body = draws[1];
    EXPECT_EQ(shadow.id, ClipId(ACTOR_SHADOW, 90));
    EXPECT_TRUE(Mirrored(shadow));
    EXPECT_EQ(shadow.opacity, 75);
    EXPECT_EQ(shadow.flags & 0x90u, 0x90u);
    EXPECT_EQ(shadow.flags & SBF_PLANES, c.planes) << c.at.y;
    EXPECT_EQ(body.flags & SBF_PLANES, c.planes) << c.at.y;
    EXPECT_EQ(body.flags & (SBF_DARKEN | SBF_LIGHTEN), c.shade) << c.at.y;
    EXPECT_EQ(body.dst.right - body.dst.left, c.size) << c.at.y;
    // Facing 270 is mirrored, so the body extends left from the hero's x.
    EXPECT_EQ(body.dst.left, c.at.x - c.size);  // mirrored
    EXPECT_TRUE(body.world);
  }
  // Without the shadow: no shadow and no shading.
  m_hero.SetShadow(0);
  Place(100, 60, 270);
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].id, ClipId(ACTOR_IDLE, 90));
  EXPECT_EQ(draws[0].flags & (SBF_DARKEN | SBF_LIGHTEN), 0u);
}

TEST_F(ActorWalkTest, TheShadowFollowsTheWalkingFrame) {
  Clip(ACTOR_SHADOW, 90, 16);
  // The shadow takes the frame the body shows before the body's own draw
  // moves it on, so it trails the body by one game frame.
  std::vector<int> expected{1};
  // The standing frame shows 1, then twenty walking frames run 1..16 and 1..3.
  for (int i = 0; i < 19; ++i) expected.push_back(i % 16 + 1);
  EXPECT_EQ(ShadowFrames(), expected);
}

TEST_F(ActorWalkTest, AShadowShorterThanTheWalkHoldsItsLastFrame) {
  Clip(ACTOR_SHADOW, 90, 4);
  // A 4-frame shadow holds its last frame under every walking frame.
  EXPECT_EQ(ShadowFrames(), std::vector<int>(20, 4));
}

}  // namespace
