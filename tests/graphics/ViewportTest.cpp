/*
 * Checks CViewport on a 320x240 view: scroll positions stay between zero and the world size minus
 * the view size, Clip trims a source and destination rect pair to the view and reports whether
 * anything is left, and PointInView tests points in world or screen coordinates.
 */
#include <gtest/gtest.h>

#include "graphics/Rotation.h"
#include "graphics/Viewport.h"

namespace {

// World size is set before SetScrollX so the clamp sees it.
CViewport View(uint32_t worldWidth, uint32_t worldHeight, int scrollX) {
  CViewport v;
  v.m_viewWidth = 320;
  v.m_viewHeight = 240;
  v.m_worldWidth = worldWidth;
  v.m_worldHeight = worldHeight;
  v.SetScrollX(scrollX);
  return v;
}

TEST(ViewportTest, ScrollStaysInsideTheWorld) {
  struct Case {
    uint32_t world;
    int wanted, scroll;
  };
  for (const Case& c : {Case{640, 400, 320}, Case{640, -3, 0}, Case{640, 100, 100},
                        Case{200, 50, 0}, Case{320, 10, 0}}) {
    EXPECT_EQ(View(c.world, 240, c.wanted).GetScrollX(), c.scroll) << c.world << " " << c.wanted;
  }
  CViewport v = View(640, 200, 70);
  v.SetScrollY(50);
  // A world 200 high is shorter than the 240-pixel view, so any vertical scroll becomes 0.
  EXPECT_EQ(v.GetScrollY(), 0);
  EXPECT_EQ(v.GetScrollX(), 70);
  v.m_worldHeight = 400;
  v.SetScrollY(500);
  // Now the limit is 400 - 240 = 160.
  EXPECT_EQ(v.GetScrollY(), 160);
}

TEST(ViewportTest, ClipTable) {
  struct Case {
    const char* name;
    int scrollX;
    bool worldAnchored;
    uint32_t flags;
    RECT src, dst;
    bool visible;
    RECT clippedSrc, clippedDst;
  };
  // In 'right edge' the world-anchored dst 300-400 shifts by the scroll of 50 to 250-350 and is
  // cut at 320, keeping 70 columns: source 0-70, or 30-100 with flag 0x8, which takes the cut from
  // the other side, as 0x4 does for rows in 'top edge mirrored'.
  const Case cases[] = {
      {"right edge",
       50,
       true,
       0,
       {0, 0, 100, 50},
       {300, 10, 400, 60},
       true,
       {0, 0, 70, 50},
       {250, 10, 320, 60}},
      {"right edge mirrored",
       50,
       true,
       0x8,
       {0, 0, 100, 50},
       {300, 10, 400, 60},
       true,
       {30, 0, 100, 50},
       {250, 10, 320, 60}},
      {"left of the view",
       0,
       false,
       0,
       {0, 0, 10, 10},
       {-20, 0, -10, 10},
       false,
       {0, 0, 10, 10},
       {-20, 0, -10, 10}},
      {"top edge",
       0,
       false,
       0,
       {5, 5, 15, 15},
       {0, -4, 10, 6},
       true,
       {5, 9, 15, 15},
       {0, 0, 10, 6}},
      {"top edge mirrored",
       0,
       false,
       0x4,
       {5, 5, 15, 15},
       {0, -4, 10, 6},
       true,
       {5, 5, 15, 11},
       {0, 0, 10, 6}},
      {"scaled, left cut",
       0,
       false,
       0,
       {0, 0, 50, 50},
       {-25, 0, 75, 100},
       true,
       {13, 0, 51, 50},
       {0, 0, 75, 100}},
      {"scaled, left cut mirrored",
       0,
       false,
       0x8,
       {0, 0, 50, 50},
       {-25, 0, 75, 100},
       true,
       {-1, 0, 37, 50},
       {0, 0, 75, 100}},
      {"fully visible",
       0,
       false,
       0,
       {0, 0, 50, 50},
       {10, 10, 110, 110},
       true,
       {0, 0, 50, 50},
       {10, 10, 110, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CViewport v = View(640, 240, c.scrollX);
    RECT src = c.src, dst = c.dst;
    EXPECT_EQ(v.Clip(src, dst, c.worldAnchored, c.flags), c.visible);
    EXPECT_TRUE(SameRect(src, c.clippedSrc))
        << src.left << "," << src.top << "," << src.right << "," << src.bottom;
    // The destination is compared only when the rect is visible.
    if (c.visible) {
      EXPECT_TRUE(SameRect(dst, c.clippedDst))
          << dst.left << "," << dst.top << "," << dst.right << "," << dst.bottom;
    }
  }
}

TEST(ViewportTest, PointInView) {
  const CViewport v = View(640, 240, 100);
  // World-anchored x is in view from 100 to 419 with scroll 100; screen x stops at 319.
  EXPECT_TRUE(v.PointInView(419, 0, true));
  EXPECT_FALSE(v.PointInView(420, 0, true));
  EXPECT_FALSE(v.PointInView(320, 0, false));
  EXPECT_TRUE(v.PointInView(0, 239, false));
}

}  // namespace
