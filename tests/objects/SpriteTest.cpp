/*
 * Exercises CSprite through the ObjectTest fixture. It covers placement from position, anchor,
 * frame offset, mirroring and scale, and hit tests by box and by pixel. It checks the draw calls
 * m_pd records, with their source, destination, flags and opacity, and the scale and depth shading
 * a walk map supplies. It also covers the outline and the pulsing silhouette colour, whose steps
 * depend on the fixture's clock, and the defaults Reset restores. A second fixture feeds frame
 * tables holding values at the ends of the 32-bit range and checks that every draw stays ordered
 * and off screen.
 */
#include <gtest/gtest.h>

#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

class SpriteTest : public ObjectTest {
 protected:
  // A little more than the 20 ms of one pulse step.
  static void PulsePeriod() {
    for (int i = 0; i < 3; ++i) ClockAdvanceFrame();
  }
};

TEST_F(SpriteTest, AnchorRuleWithAndWithoutFrameTable) {
  CSprite plain;
  plain.SetImage(Image(1, 20, 10));
  plain.SetAnchor(5, 7);
  plain.SetPosition(100, 100);
  // Without a frame table the anchor is added to the position: 100 + 5 = 105 and 100 + 7 = 107,
  // followed by the 20 x 10 image.
  EXPECT_EQ(R(plain.GetRect()), R(105, 107, 125, 117));

  CSprite framed;
  framed.SetImage(Image(2, 20, 10));
  framed.SetFrameTable(Frames({{RECT{0, 0, 20, 10}, POINT{0, 0}}}));
  framed.SetAnchor(5, 7);
  framed.SetPosition(100, 100);
  // With a frame table the anchor is subtracted instead: 100 - 5 = 95 and 100 - 7 = 93.
  EXPECT_EQ(R(framed.GetRect()), R(95, 93, 115, 103));
}

TEST_F(SpriteTest, MirroredFrameIsPlacedAboutThePosition) {
  CSprite s;
  s.SetImage(Image(1, 40, 10));
  s.SetFrameTable(Frames({{RECT{0, 0, 20, 10}, POINT{3, 0}}}));
  s.m_bFlipX = 1;
  s.SetAnchor(10, 0);
  s.SetPosition(100, 50);
  s.UpdateRect();
  // Mirrored, the anchor and the frame offset both lie to the left: 100 - (10 + 3) = 87. The right
  // edge comes from the 20-wide frame, not the 40-wide image.
  EXPECT_EQ(s.GetRect().left, 100 - 13);
  EXPECT_EQ(s.GetRect().right, 100 - 13 + 20);
}

TEST_F(SpriteTest, ScalingRoundsHalvesAwayFromZero) {
  CSprite s;
  s.UpdateScale(50, 1);
  // At 50 per cent, -5 and 5 become -2.5 and 2.5, which round away from zero to -3 and 3.
  EXPECT_EQ(s.ScaleSize(-5, 5), Size(-3, 3));
  s.SetScaleAxes(2);
  // With axes 2 only the second value is scaled, as the unchanged -5 shows.
  EXPECT_EQ(s.ScaleSize(-5, 5), Size(-5, 3));
}

// Scale value 255 gives (7 + 0.8828125 * 255) per cent: 232.1171875.
TEST_F(SpriteTest, ScaleFollowsTheWalkMap) {
  CWalkMap* map = WalkMap(320, 240, [](int, int) { return Ground{0, 1, 255}; });
  CSprite s;
  s.SetImage(Image(1, 100, 10));
  s.SetWalkMap(map);
  EXPECT_FLOAT_EQ(s.m_fScale, 2.321171875f);
  // The 100-wide image times 2.321171875 is 232.1, and the width is cut to 232.
  EXPECT_EQ(s.GetSize(1).cx, 232);
  // Outside the map the value is 0: the smallest scale.
  s.SetPosition(-50, -50);
  EXPECT_FLOAT_EQ(s.m_fScale, 0.07f);
  // A foot offset alone does not rescale; the next move does.
  s.SetFootOffset(60, 60);
  EXPECT_FLOAT_EQ(s.m_fScale, 0.07f);
  s.SetPosition(-49, -49);
  EXPECT_FLOAT_EQ(s.m_fScale, 2.321171875f);
  s.SetWalkMap(nullptr);
  // Without a walk map the scale goes back to 1.
  EXPECT_FLOAT_EQ(s.m_fScale, 1.0f);
}

TEST_F(SpriteTest, ShowRespectsTheLockUnlessForced) {
  CSprite s;
  s.Lock();
  // While the sprite is locked, an unforced Show leaves it visible. The forced call hides it but
  // does not unlock it.
  s.Show(0, 0);
  EXPECT_EQ(s.m_bVisible, 1);
  s.Show(0, 1);
  EXPECT_EQ(s.m_bVisible, 0);
  EXPECT_EQ(s.IsLocked(), 1);
  s.Unlock();
  EXPECT_EQ(s.IsLocked(), 0);
}

TEST_F(SpriteTest, OpacityIsClamped) {
  CSprite s;
  s.SetOpacity(150);
  EXPECT_EQ(s.m_nOpacity, 100);
  s.SetOpacity(-5);
  EXPECT_EQ(s.m_nOpacity, 0);
}

TEST_F(SpriteTest, PixelExactHitTests) {
  // Left half opaque, right half transparent.
  CSprite s;
  s.SetImage(Image(1, 20, 10, [](int x, int) { return x < 10; }));
  s.SetPosition(100, 100);
  // Columns 0 to 9 are opaque: x 103 is column 3 and x 115 is column 15. With a third argument of
  // 0 only the box counts, and x 120 lies past its half-open right edge.
  EXPECT_EQ(s.HitTest(103, 105, 1), 1);
  EXPECT_EQ(s.HitTest(115, 105, 1), 0);
  EXPECT_EQ(s.HitTest(115, 105, 0), 1);
  EXPECT_EQ(s.HitTest(120, 105, 0), 0);
  s.m_bPixelHit = 0;
  // Clearing m_bPixelHit turns even a pixel request into a box test.
  EXPECT_EQ(s.HitTest(115, 105, 1), 1);
  s.Show(0, 0);
  // A hidden sprite misses both kinds of test.
  EXPECT_EQ(s.HitTest(103, 105, 1), 0);
  EXPECT_EQ(s.HitTest(103, 105, 0), 0);
}

TEST_F(SpriteTest, MirroredHitTestSamplesTheFrameFromItsOtherEdge) {
  // Only the last column of the frame is opaque.
  CSprite s;
  s.SetImage(Image(1, 20, 10, [](int x, int) { return x == 19; }));
  s.SetFrameTable(Frames({{RECT{0, 0, 20, 10}, POINT{0, 0}}}));
  s.SetPosition(100, 100);
  EXPECT_EQ(s.HitTest(100, 105, 1), 0);
  EXPECT_EQ(s.HitTest(119, 105, 1), 1);
  s.m_bFlipX = 1;
  s.UpdateRect();
  const int left = s.GetRect().left;
  // Mirrored, the opaque column 19 appears at the rect's left edge and column 0 at left + 19.
  EXPECT_EQ(s.HitTest(left, 105, 1), 1);
  EXPECT_EQ(s.HitTest(left + 19, 105, 1), 0);
}

TEST_F(SpriteTest, ScaledHitTestDividesByTheScale) {
  CSprite s;
  s.SetImage(Image(1, 20, 10, [](int x, int) { return x < 10; }));
  s.UpdateScale(200, 1);
  s.SetPosition(0, 0);
  EXPECT_EQ(R(s.GetRect()), R(0, 0, 40, 20));
  // At 200 per cent the rect doubles to 40 x 20, and a point is divided by the scale. So x 18
  // samples column 9 (opaque) and x 22 samples column 11 (transparent).
  EXPECT_EQ(s.HitTest(18, 5, 1), 1);
  EXPECT_EQ(s.HitTest(22, 5, 1), 0);
}

TEST_F(SpriteTest, NothingToShowDrawsNothingAndMissesEveryHit) {
  CSprite noImage;
  noImage.SetPosition(10, 10);
  // With no image, Draw still returns 1 and records nothing.
  EXPECT_EQ(noImage.Draw(&m_pd), 1);
  EXPECT_EQ(noImage.HitTest(10, 10, 0), 0);

  CSprite frameZero;
  frameZero.SetImage(Image(1, 20, 10));
  frameZero.SetFrameTable(Strip(2, 10, 10));
  frameZero.SetPosition(10, 10);
  // Before SetFrame the sprite shows a frame and the box test hits. Frame 0 shows nothing, so both
  // kinds of test miss afterwards.
  EXPECT_EQ(frameZero.HitTest(12, 12, 0), 1);
  frameZero.SetFrame(0);
  frameZero.Draw(&m_pd);
  EXPECT_EQ(frameZero.HitTest(12, 12, 0), 0);
  EXPECT_EQ(frameZero.HitTest(12, 12, 1), 0);

  CSprite noFrames;
  noFrames.SetImage(Image(2, 20, 10));
  noFrames.SetFrameTable(Frames({}));
  noFrames.Draw(&m_pd);
  EXPECT_EQ(noFrames.HitTest(0, 0, 0), 0);
  // An empty frame table gives no draw call and no hit. Draw without a target still returns 1.
  EXPECT_TRUE(m_pd.Calls().empty());
  EXPECT_EQ(noFrames.Draw(nullptr), 1);
}

TEST_F(SpriteTest, DrawPassesFrameFlagsAndOpacity) {
  CSprite s;
  s.SetImage(Image(7, 40, 10));
  s.SetFrameTable(Strip(2, 20, 10));
  s.SetFrame(2);
  s.SetPosition(50, 60);
  s.m_bFlipX = 1;
  s.m_bFlipY = 1;
  s.SetPriorityOn(1);
  s.SetPriorityPlanes(0x06000000);
  s.SetDrawFlag10(1);
  s.SetDrawFlag80(1);
  s.SetOpacity(70);
  s.Draw(&m_pd);
  // Frame 2 of a strip of two 20-wide frames is read from source (20, 0, 40, 10).
  const auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, DrawCall::kRect);
  EXPECT_EQ(draws[0].id, 7u);
  EXPECT_EQ(R(draws[0].src), R(20, 0, 40, 10));
  EXPECT_EQ(R(draws[0].dst), R(s.GetRect()));
  EXPECT_EQ(draws[0].world, 1);
  EXPECT_EQ(draws[0].opacity, 70);
  // Each setting made above adds its bits to the one flags word, and the opacity passes through
  // unchanged.
  EXPECT_EQ(draws[0].flags, 0x0C | 0x06000000u | 0x10 | 0x80);
}

TEST_F(SpriteTest, PlanesApplyOnlyWhenPriorityIsOn) {
  CSprite s;
  s.SetImage(Image(7, 10, 10));
  s.SetPriorityPlanes(0x06000000);
  s.Draw(&m_pd);
  // Without SetPriorityOn the planes are dropped and no flag is set.
  EXPECT_EQ(m_pd.Draws()[0].flags, 0u);
}

TEST_F(SpriteTest, DepthShadingFromTheWalkMap) {
  struct Case {
    int depth;
    uint32_t flag;
    int level;
  };
  // The image's level is preset to -1, so a depth that sets no shading flag (63 and 64) leaves it
  // at -1. Below 63 the level falls from 100 to 2 with flag 0x100; above 64 it rises from 2 to 100
  // with flag 0x200.
  const Case cases[] = {{0, 0x100, 100}, {31, 0x100, 51}, {62, 0x100, 2},   {63, 0, -1},
                        {64, 0, -1},     {65, 0x200, 2},  {127, 0x200, 100}};
  // The depth grows with x; the foot offset does not move the sample.
  CWalkMap* map = WalkMap(128, 4, [](int x, int) { return Ground{uint8_t(x), 1, 100}; });
  for (const Case& c : cases) {
    CSprite s;
    CBitmap* image = Image(1, 10, 10);
    image->SetShadeLevel(-1);
    s.SetImage(image);
    s.SetWalkMap(map);
    s.SetFootOffset(3, 0);
    s.SetShadeMode(SHADE_DEPTH);
    s.SetPosition(c.depth, 1);
    // Forget clears the previous case's calls, so Draws()[0] belongs to this sprite.
    m_pd.Forget();
    s.Draw(&m_pd);
    ASSERT_EQ(m_pd.Draws().size(), 1u);
    EXPECT_EQ(m_pd.Draws()[0].flags & 0x300, c.flag) << c.depth;
    EXPECT_EQ(image->GetShadeLevel(), c.level) << c.depth;
  }
}

TEST_F(SpriteTest, SilhouetteAndOutline) {
  CSprite s;
  CBitmap* image = Image(3, 10, 10);
  s.SetImage(image);
  s.SetPosition(20, 30);
  s.SetSilhouette(1);
  s.Draw(&m_pd);
  // A silhouette draw carries flag 0x20 and nothing else.
  EXPECT_EQ(m_pd.Draws()[0].flags, 0x20u);

  s.SetSilhouette(0);
  s.m_bOutline = 1;
  s.SetPulseMode(2);
  s.m_nPulseBase = s.m_nPulseColour = 0xF800;
  s.RestartPulse();
  // PulsePeriod moves the clock past one 20 ms step, so the Draw below advances the pulse exactly
  // once.
  PulsePeriod();
  m_pd.Forget();
  s.Draw(&m_pd);
  const auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 5u);
  // The outline is the silhouette drawn four times, one pixel off diagonally around (20, 30). The
  // sprite itself is drawn after them with no flags.
  const POINT corners[4] = {{21, 31}, {19, 31}, {21, 29}, {19, 29}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(draws[i].kind, DrawCall::kPart);
    EXPECT_EQ(R(draws[i].dst), R(corners[i].x, corners[i].y, corners[i].x + 10, corners[i].y + 10));
    EXPECT_EQ(draws[i].flags, 0x20u);
  }
  EXPECT_EQ(draws[4].kind, DrawCall::kRect);
  EXPECT_EQ(draws[4].flags, 0u);
  // One pulse step happened: red stays, green +2, blue +1.
  EXPECT_EQ(s.m_nPulseColour, 0xF800u | (2 << 5) | 1);
  EXPECT_EQ(image->GetSilhouetteColour(), s.m_nPulseColour);
}

TEST_F(SpriteTest, PulseClimbsToWhiteAndFallsBackToTheBase) {
  CSprite s;
  s.SetImage(Image(3, 10, 10));
  EXPECT_EQ(s.PulseColour(), 1);  // never restarted: nothing happens
  s.SetPulseMode(2);
  s.m_nPulseBase = s.m_nPulseColour = 0xF800;
  s.RestartPulse();
  int steps = 0;
  while (s.m_nPulseColour != 0xFFFF && steps < 100) {
    PulsePeriod();
    s.PulseColour();
    ++steps;
  }
  // Green rises by 2 and blue by 1 per step, so the colour reaches 0xFFFF after 32 steps, and
  // there the direction turns down.
  EXPECT_EQ(steps, 32);
  EXPECT_EQ(s.m_bPulseUp, 0);
  steps = 0;
  while (s.m_bPulseUp == 0 && steps < 100) {
    PulsePeriod();
    s.PulseColour();
    ++steps;
  }
  EXPECT_EQ(steps, 32);
  // Falling also takes 32 steps and stops exactly on the base colour.
  EXPECT_EQ(s.m_nPulseColour, 0xF800u);
}

TEST_F(SpriteTest, PulseWaitsTwentyMilliseconds) {
  CSprite s;
  s.SetImage(Image(3, 10, 10));
  s.SetPulseMode(2);
  s.m_nPulseBase = s.m_nPulseColour = 0xF800;
  s.RestartPulse();
  ClockAdvanceFrame();  // 10 ms
  s.PulseColour();
  // 10 ms is short of the 20 ms step, so the colour is unchanged.
  EXPECT_EQ(s.m_nPulseColour, 0xF800u);
  ClockAdvanceFrame();
  ClockAdvanceFrame();  // 30 ms
  s.PulseColour();
  EXPECT_NE(s.m_nPulseColour, 0xF800u);
}

TEST_F(SpriteTest, SlotSettersAndResetDefaults) {
  CSprite s;
  EXPECT_EQ(s.GetSubtype(), SUB_SPRITE);
  EXPECT_EQ(s.m_ptWalkPoint, Point(160, 100));
  EXPECT_EQ(s.m_ptTalkPoint, Point(-1, -1));
  // The default walk point does not count as a set one.
  EXPECT_EQ(s.HasWalkPoint(), 0);
  s.SetWalkPoint(3, 4);
  EXPECT_EQ(s.HasWalkPoint(), 1);
  s.SetFacing(270);
  s.SetLinkFlags(6);
  s.SetTalkPoint(9, 8);
  s.SetFootOffset(1, 2);
  EXPECT_EQ(s.GetFootOffset(), Point(1, 2));
  s.m_nGroupId = 77;
  // Reset restores the walk point and facing, sets the link flags to 2 and clears the group,
  // whatever was set before.
  s.Reset();
  EXPECT_EQ(s.m_ptWalkPoint, Point(160, 100));
  EXPECT_EQ(s.m_nWalkFacing, 0);
  EXPECT_EQ(s.m_nLinkFlags, 2u);
  EXPECT_EQ(s.m_nGroupId, 0u);
  EXPECT_EQ(s.HasWalkPoint(), 0);
}

}  // namespace

namespace {
using namespace objtest;

class HostileFramesTest : public ObjectTest {};

// Frame tables come from archives: rectangles and offsets at the ends of the
// 32-bit range must neither overflow nor read outside the image. Placed at
// the far corner of the range, no part of the sprite reaches the screen: it
// asks to draw nothing there and no point of the screen hits it.
TEST_F(HostileFramesTest, ExtremeFramesStayWithinBounds) {
  const FrameDef frames[] = {
      {RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, POINT{INT32_MAX, INT32_MIN}},
      {RECT{INT32_MAX, 0, INT32_MIN, 10}, POINT{INT32_MIN, INT32_MAX}},
      {RECT{0, 0, 5, 5}, POINT{INT32_MIN, INT32_MIN}},
  };
  const auto onScreen = [](const RECT& r) {
    return std::max(r.left, 0) < std::min(r.right, 320) &&
           std::max(r.top, 0) < std::min(r.bottom, 240);
  };
  for (const FrameDef& f : frames) {
    for (int flip : {0, 1}) {
      SCOPED_TRACE(testing::Message() << f.rect.left << " " << f.offset.x << " flip " << flip);
      CSprite s;
      s.SetImage(Image(1, 8, 8));
      s.SetFrameTable(Frames({f}));
      s.m_bFlipX = flip;
      s.m_bFlipY = flip;
      // With position and anchor at opposite ends of the range and scale 250, any sum of position,
      // anchor, offset and scaled size would overflow plain int32 arithmetic.
      s.SetAnchor(INT32_MAX, INT32_MIN);
      s.SetPosition(INT32_MAX, INT32_MIN);
      s.UpdateScale(250, 1);
      m_pd.Forget();
      s.Draw(&m_pd);
      for (const DrawCall& call : m_pd.Calls()) {
        EXPECT_LE(call.dst.left, call.dst.right);
        EXPECT_LE(call.dst.top, call.dst.bottom);
        EXPECT_FALSE(onScreen(call.dst)) << call.dst.left << " " << call.dst.top;
      }
      const RECT r = s.GetRect();
      // Its answer is not checked: the call only has to return without reading outside the 8 x 8
      // image.
      s.HitTest(r.left, r.top, 1);
      for (const Point p : {Point(0, 0), Point(160, 120), Point(319, 239)}) {
        EXPECT_EQ(s.HitTest(p.x, p.y, 1), 0);
        EXPECT_EQ(s.HitTest(p.x, p.y, 0), 0);
      }
      EXPECT_EQ(s.HitTest(INT32_MAX, INT32_MAX, 1), 0);
    }
  }
}

}  // namespace
