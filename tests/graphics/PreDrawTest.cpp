/*
 * Exercises CPreDraw, which keeps a registry of prepared images by identifier, a list of dirty
 * rectangles and an optional priority mask, and draws into a screen opened by DisplayFixture on a
 * 16-bit orientation-3 frame. Images are built by Image16 and owned by the fixture, and m_view
 * supplies the 640x240 world and its scroll. Results are read from the back surface with Screen
 * and Capture, or from the presented frame with ReadBack. The tests cover reference counting and
 * purging, which subtypes register, dirty-rectangle rounding and union repaint, source clipping
 * and scaling, sprite flag effects, the mask, thumbnails, a turned screen, and a thread drawing
 * under the display lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/Palette.h"
#include "graphics/PixelBuffer.h"
#include "graphics/PreDraw.h"
#include "graphics/Surface.h"
#include "graphics/Viewport.h"
#include "platform/Clock.h"
#include "tests/graphics/DisplayFixture.h"

namespace {

using PixelFn = std::function<uint16_t(int, int)>;

class PreDrawTest : public test::DisplayFixture {
 protected:
  // Display orientation 3 under requested orientation 3: rotation 0, so
  // the back buffer is the logical picture.
  void SetUp() override {
    test::DisplayFixture::SetUp();
    OpenDisplay(3);
  }
  // The display is destroyed before the images because its registry holds pointers into m_images.
  void TearDown() override {
    m_display.reset();
    m_images.clear();
    test::DisplayFixture::TearDown();
  }

  // The old CPreDraw is dropped before the screen is replaced. The frame is always orientation 3
  // at 16 bits, so only the requested orientation changes the rotation. The view spans the screen
  // over a world twice its width.
  void OpenDisplay(int requested) {
    m_display.reset();
    Open(test::FrameLayout(3, 16, false), requested);
    m_view.m_viewWidth = m_screen->GetWidth();
    m_view.m_viewHeight = m_screen->GetHeight();
    m_view.m_worldWidth = 640;
    m_view.m_worldHeight = 240;
    m_display = std::make_unique<CPreDraw>(m_screen.get());
    ASSERT_TRUE(m_display->Create());
    m_display->SetViewport(&m_view);
  }

  // Rows are stepped by GetStride rather than w * 2. The bitmap stays owned by m_images, so the
  // returned pointer is valid until TearDown.
  CBitmap* Image16(uint32_t id, uint32_t subtype, int w, int h, const PixelFn& pixel) {
    auto bitmap = std::make_unique<CBitmap>();
    EXPECT_TRUE(bitmap->Create(uint32_t(w), uint32_t(h), 16, -1, MEMCAT_GFX));
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(bitmap->GetRawPixels() + y * bitmap->GetStride());
      for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    bitmap->SetId(id);
    bitmap->SetSubtype(subtype);
    m_images.push_back(std::move(bitmap));
    return m_images.back().get();
  }

  // Reads the back buffer directly, which under rotation 0 is the logical picture.
  uint16_t Screen(int x, int y) {
    const CPixelBuffer* b = m_screen->GetBackSurface()->GetBuffer();
    return reinterpret_cast<const uint16_t*>(b->GetRow(uint32_t(y)))[x];
  }

  // Row-major, 320 by 240, for comparing whole screens.
  std::vector<uint16_t> Capture() {
    std::vector<uint16_t> all;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) all.push_back(Screen(x, y));
    }
    return all;
  }

  CViewport m_view;
  std::unique_ptr<CPreDraw> m_display;
  std::vector<std::unique_ptr<CBitmap>> m_images;
};

// Bits 0 to 4 hold x and bits 5 to 10 hold y, so the value repeats every 32 columns and 64 rows.
// Bit 15 is always set, so no pixel equals a screen cleared to 0.
uint16_t Gradient(int x, int y) { return uint16_t((x & 0x1F) | (y & 0x3F) << 5 | 0x8000); }

// SameRect needs exact coordinates, so only the rounded rectangle itself counts as a hit, not one
// that merely contains it.
bool HasDirty(const CPreDraw& d, RECT r) {
  for (const RECT& rect : d.GetDirtyRects()) {
    if (SameRect(rect, r)) return true;
  }
  return false;
}

// Registering the same bitmap twice shares one entry with a count of 2. Each release drops one,
// the entry goes at zero, and releasing a missing id fails. Registering a sprite also sets its key
// colour to kColourKey.
TEST_F(PreDrawTest, RegistryCountsReferences) {
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 4, 4, Gradient);
  EXPECT_TRUE(m_display->RegisterImage(sprite, 0, false));
  EXPECT_TRUE(m_display->RegisterImage(sprite, 0, false));
  ASSERT_NE(m_display->FindImage(0x40001), nullptr);
  EXPECT_EQ(m_display->FindImage(0x40001)->m_refCount, 2);
  EXPECT_EQ(sprite->GetKeyColour(), kColourKey);
  EXPECT_TRUE(m_display->ReleaseImage(0x40001, false));
  EXPECT_NE(m_display->FindImage(0x40001), nullptr);
  EXPECT_TRUE(m_display->ReleaseImage(0x40001, false));
  EXPECT_EQ(m_display->FindImage(0x40001), nullptr);
  EXPECT_FALSE(m_display->ReleaseImage(0x40001, false));
}

// A walk map is accepted but makes no entry, and a background registers with key colour 0. An
// effect subtype, a data resource, null, and a display that never ran Create are all refused.
TEST_F(PreDrawTest, WhatCanBeRegistered) {
  CBitmap* walkMap = Image16(0x8000001, SUB_WALKMAP_IMAGE, 4, 4, Gradient);
  EXPECT_TRUE(m_display->RegisterImage(walkMap, 0, false));
  EXPECT_EQ(m_display->FindImage(0x8000001), nullptr);
  CBitmap* background = Image16(0x20001, SUB_BACKGROUND, 4, 4, Gradient);
  EXPECT_TRUE(m_display->RegisterImage(background, 0, false));
  EXPECT_EQ(background->GetKeyColour(), 0u);
  CBitmap* other = Image16(0x20002, SUB_EFFECT, 4, 4, Gradient);
  EXPECT_FALSE(m_display->RegisterImage(other, 0, false));
  CBitmap data(RES_DATA, SUB_DATA_0301);
  EXPECT_FALSE(m_display->RegisterImage(&data, 0, false));
  EXPECT_FALSE(m_display->RegisterImage(nullptr, 0, false));
  CPreDraw noContext(m_screen.get());
  EXPECT_FALSE(noContext.RegisterImage(background, 0, false));
}

// A bitmap that cannot be prepared under an existing id returns false and leaves the earlier image
// and its count of 1 untouched; it creates no other entry either.
TEST_F(PreDrawTest, FailedPreparationLeavesTheEntryAsItWas) {
  CBitmap* good = Image16(0x10001, SUB_IMAGE, 4, 4, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(good, IMAGE_TEMPORARY, false));
  auto empty = std::make_unique<CBitmap>();  // no pixels: can't be prepared
  empty->SetId(0x10001);
  empty->SetSubtype(SUB_IMAGE);
  EXPECT_FALSE(m_display->RegisterImage(empty.get(), 0, false));
  const ImageEntry* entry = m_display->FindImage(0x10001);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_pImage, good);
  EXPECT_EQ(entry->m_refCount, 1);
  EXPECT_FALSE(m_display->RegisterImage(empty.get(), 0, false));
  EXPECT_EQ(m_display->FindImage(0x10002), nullptr);
}

// Purging removes the image registered with flags 2 even though its count is 3. ReleaseImage(0,
// true) then removes the entry the purge kept.
TEST_F(PreDrawTest, PurgeRemovesTemporaryImagesOnly) {
  CBitmap* temporary = Image16(0x10001, SUB_IMAGE, 4, 4, Gradient);
  CBitmap* kept = Image16(0x10002, SUB_IMAGE, 4, 4, Gradient);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_display->RegisterImage(temporary, 2, false));
  ASSERT_TRUE(m_display->RegisterImage(kept, 0, false));
  m_display->PurgeImages();
  EXPECT_EQ(m_display->FindImage(0x10001), nullptr);
  EXPECT_NE(m_display->FindImage(0x10002), nullptr);
  EXPECT_TRUE(m_display->ReleaseImage(0, true));
  EXPECT_EQ(m_display->FindImage(0x10002), nullptr);
}

// A new display starts with one dirty rectangle covering the whole screen. Columns round outward
// to even values, so 3..7 becomes 2..8 while 4..6 stays as given. AddDirtyRect(nullptr) collapses
// the list to a single rectangle.
TEST_F(PreDrawTest, DirtyRectanglesHaveEvenColumns) {
  ASSERT_EQ(m_display->GetDirtyRects().size(), 1u);
  EXPECT_TRUE(HasDirty(*m_display, RECT{0, 0, 320, 240}));
  const RECT odd{3, 5, 7, 9}, even{4, 5, 6, 9};
  m_display->AddDirtyRect(&odd);
  m_display->AddDirtyRect(&even);
  EXPECT_TRUE(HasDirty(*m_display, RECT{2, 5, 8, 9}));
  EXPECT_TRUE(HasDirty(*m_display, RECT{4, 5, 6, 9}));
  m_display->AddDirtyRect(nullptr);
  EXPECT_EQ(m_display->GetDirtyRects().size(), 1u);
}

// The source is copied 1:1 from the point, and exactly the destination is marked dirty.
// Gradient(32, 0) equals Gradient(0, 0), so the check at column 42 is what proves the copy stops
// after 32 columns.
TEST_F(PreDrawTest, DrawImagePartIsUnscaled) {
  CBitmap* strip = Image16(0x80001, SUB_ANIM_IMAGE, 256, 40, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(strip, 0, true));
  strip->SetKeyed(1);
  m_display->Clear(0, false);
  m_display->DrawImagePart(0x80001, RECT{32, 0, 64, 40}, POINT{10, 20}, false, 100, 0);
  EXPECT_TRUE(HasDirty(*m_display, RECT{10, 20, 42, 60}));
  EXPECT_EQ(Screen(10, 20), Gradient(32, 0));
  EXPECT_EQ(Screen(41, 59), Gradient(63, 39));
  EXPECT_EQ(Screen(42, 20), 0);
  // Unregistered identifiers and invisible destinations draw nothing.
  const size_t dirty = m_display->GetDirtyRects().size();
  // Neither an unknown id nor a point beyond the 320-pixel width adds a dirty rectangle.
  m_display->DrawImagePart(0x80002, RECT{0, 0, 8, 8}, POINT{0, 0}, false, 100, 0);
  m_display->DrawImagePart(0x80001, RECT{0, 0, 8, 8}, POINT{400, 0}, false, 100, 0);
  EXPECT_EQ(m_display->GetDirtyRects().size(), dirty);
}

// Flag 0x8 mirrors the image. Adding 0x10 or 0x80 and halving the level to 50 gives the identical
// screen, so none of them affect this plain sprite draw.
TEST_F(PreDrawTest, FlagsWithoutEffect) {
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 16, 16,
                            [](int x, int y) { return x == y ? kColourKey : Gradient(x, y); });
  ASSERT_TRUE(m_display->RegisterImage(sprite, 0, true));
  sprite->SetKeyed(1);
  m_display->Clear(0x1111, false);
  m_display->DrawImageRect(0x40001, RECT{0, 0, 16, 16}, RECT{5, 5, 37, 29}, false, 100, 0x8);
  const std::vector<uint16_t> plain = Capture();
  for (uint32_t extra : {0x10u, 0x80u}) {
    m_display->Clear(0x1111, false);
    m_display->DrawImageRect(0x40001, RECT{0, 0, 16, 16}, RECT{5, 5, 37, 29}, false, 50,
                             0x8 | extra);
    EXPECT_EQ(Capture(), plain) << extra;
  }
  // The key pixels of the diagonal left the field alone.
  EXPECT_EQ(Screen(36, 5), 0x1111);
}

// Clipping keeps the 1:1 scale and shrinks the destination to match. The five columns left of the
// image drop destination columns 20 to 24, so image column 0 lands at 25, and source rows past 7
// are dropped, so row 27 is the last one drawn.
TEST_F(PreDrawTest, SourceRectanglesAreKeptInsideTheImage) {
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 8, 8, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(sprite, 0, true));
  m_display->Clear(0, false);
  // A frame reaching 5 columns left of and 4 below the image.
  m_display->DrawImageRect(0x40001, RECT{-5, 0, 8, 12}, RECT{20, 20, 33, 32}, false, 100, 0);
  EXPECT_EQ(Screen(24, 20), 0);
  EXPECT_EQ(Screen(25, 20), Gradient(0, 0));
  EXPECT_EQ(Screen(32, 27), Gradient(7, 7));
  EXPECT_EQ(Screen(32, 28), 0);
  // Mirrored: the missing columns are on the other side.
  m_display->Clear(0, false);
  // Mirrored, image columns run 7 down to 0 from x 20 to 27, and the clipped columns would have
  // fallen at 28 to 32.
  m_display->DrawImageRect(0x40001, RECT{-5, 0, 8, 8}, RECT{20, 20, 33, 28}, false, 100, 0x8);
  EXPECT_EQ(Screen(20, 20), Gradient(7, 0));
  EXPECT_EQ(Screen(27, 20), Gradient(0, 0));
  EXPECT_EQ(Screen(28, 20), 0);
  // Scaled, the source is cut to the image, which then fills the whole
  // destination; a scaled draw never samples the image's last row and
  // column, so the far corner shows pixel (6, 6).
  m_display->Clear(0, false);
  m_display->DrawImageRect(0x40001, RECT{-50, -50, 100, 100}, RECT{0, 0, 30, 30}, false, 100, 0);
  EXPECT_EQ(Screen(0, 0), Gradient(0, 0));
  EXPECT_EQ(Screen(29, 29), Gradient(6, 6));
  EXPECT_EQ(Screen(30, 0), 0);
  EXPECT_EQ(Screen(0, 30), 0);
  // Wholly outside the image: nothing is drawn.
  m_display->Clear(0, false);
  m_display->DrawImageRect(0x40001, RECT{100, 100, 108, 108}, RECT{0, 0, 8, 8}, false, 100, 0);
  for (uint16_t pixel : Capture()) ASSERT_EQ(pixel, 0);
}

// With true, DrawBackground repaints only under the dirty rectangles, offset by the view's scroll
// of 100, and then empties the list; with false it paints the whole screen. Each background pixel
// is its world x, plus 640 on odd rows, so Screen(319, 1) shows world column 419.
TEST_F(PreDrawTest, BackgroundRepaintsUnderTheDirtyRectangles) {
  CBitmap* background = Image16(0x20001, SUB_BACKGROUND, 640, 240,
                                [](int x, int y) { return uint16_t(x + 640 * (y & 1)); });
  ASSERT_TRUE(m_display->RegisterImage(background, 0, true));
  m_view.SetScrollX(100);
  // The whole-screen dirty rectangle makes the first repaint cover everything.
  m_display->AddDirtyRect(nullptr);
  m_display->DrawBackground(0x20001, true);
  EXPECT_EQ(Screen(0, 0), 100);
  EXPECT_EQ(Screen(319, 1), 419 + 640);
  EXPECT_TRUE(m_display->GetDirtyRects().empty());
  // Paint over the screen, mark one rectangle and repaint: only it returns.
  m_display->Clear(0x5555, false);
  const RECT dirty{0, 0, 10, 10};
  m_display->AddDirtyRect(&dirty);
  m_display->DrawBackground(0x20001, true);
  EXPECT_EQ(Screen(0, 0), 100);
  EXPECT_EQ(Screen(9, 9), 109 + 640);
  EXPECT_EQ(Screen(10, 0), 0x5555);
  EXPECT_TRUE(m_display->GetDirtyRects().empty());
  // With nothing dirty nothing is drawn.
  m_display->DrawBackground(0x20001, true);
  EXPECT_EQ(Screen(10, 0), 0x5555);
  // The whole background.
  m_display->DrawBackground(0x20001, false);
  EXPECT_EQ(Screen(10, 0), 110);
}

// Overlapping, nested, touching and off-screen rectangles of a frame's draws:
// the repaint restores exactly the pixels of their (even-columned) union.
TEST_F(PreDrawTest, BackgroundRepaintsTheUnionOfOverlappingRectangles) {
  // The list mixes an overlap, a nested rectangle, a shared edge at 91, a one-row strip,
  // rectangles crossing the screen edges and a zero-width one.
  CBitmap* background =
      Image16(0x20001, SUB_BACKGROUND, 640, 240, [](int x, int y) { return uint16_t(x + 7 * y); });
  ASSERT_TRUE(m_display->RegisterImage(background, 0, true));
  m_view.SetScrollX(40);
  const RECT dirty[] = {{10, 10, 60, 50},     {30, 20, 91, 70},     {35, 25, 45, 35},
                        {91, 20, 120, 40},    {200, 100, 250, 101}, {201, 101, 203, 180},
                        {300, 200, 400, 300}, {-20, 230, 15, 260},  {5, 5, 5, 50}};
  m_display->Clear(0x5555, false);
  for (const RECT& r : dirty) m_display->AddDirtyRect(&r);
  m_display->DrawBackground(0x20001, true);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      bool inside = false;
      for (const RECT& r : dirty) {
        // Left edges round down and right edges up to even, so {91, 20, 120, 40} covers columns 90
        // to 119, and even the zero-width {5, 5, 5, 50} covers columns 4 and 5.
        inside |=
            x >= r.left - r.left % 2 && x < r.right + r.right % 2 && y >= r.top && y < r.bottom;
      }
      ASSERT_EQ(Screen(x, y), inside ? uint16_t(x + 40 + 7 * y) : 0x5555) << x << "," << y;
    }
  }
}

// With false, Clear fills the screen and leaves no dirty rectangles. With true it fills only the
// dirty ones, so on an empty list it changes nothing, and the 4..6 rectangle leaves column 6
// alone.
TEST_F(PreDrawTest, ClearFillsTheDirtyRectanglesOrEverything) {
  m_display->Clear(0x1234, false);
  EXPECT_TRUE(m_display->GetDirtyRects().empty());
  m_display->Clear(0x0000, true);
  EXPECT_EQ(Screen(100, 100), 0x1234);
  const RECT dirty{4, 4, 6, 6};
  m_display->AddDirtyRect(&dirty);
  m_display->Clear(0x0000, true);
  EXPECT_EQ(Screen(4, 4), 0);
  EXPECT_EQ(Screen(6, 4), 0x1234);
}

// Palette entry 0 equals kColourKey, so a keyed draw skips index 0. The expected rows record each
// flag's effect on the four indices. The key pixel keeps the 0x1111 background in every case,
// landing at the right end when mirrored.
TEST_F(PreDrawTest, SpriteDrawsOfEveryKind) {
  // An 8-bit image with a palette: index 0 is the key.
  auto bitmap = std::make_unique<CBitmap>();
  ASSERT_TRUE(bitmap->Create(4, 1, 8, -1, MEMCAT_GFX));
  const uint8_t indices[4] = {0, 1, 2, 3};
  std::copy(indices, indices + 4, bitmap->GetRawPixels());
  CPalette palette;
  auto* entries = new uint16_t[4]{kColourKey, 0xFFFF, 0xFFE0, 0x0010};
  palette.SetData(entries, 8, true, true);
  bitmap->SetPalette(&palette);
  bitmap->SetId(0x40001);
  bitmap->SetSubtype(SUB_SPRITE_IMAGE);
  ASSERT_TRUE(m_display->RegisterImage(bitmap.get(), 0, false));
  bitmap->SetKeyed(1);
  bitmap->SetSilhouetteColour(0x0700);
  bitmap->SetShadeLevel(100);
  struct Case {
    uint32_t flags;
    uint16_t expected[4];
  };
  const Case cases[] = {
      {0, {0x1111, 0xFFFF, 0xFFE0, 0x0010}},     {0x8, {0x0010, 0xFFE0, 0xFFFF, 0x1111}},
      {0x20, {0x1111, 0x0700, 0x0700, 0x0700}},  {0x40, {0x1111, 0xFFFF, 0x0700, 0x0010}},
      {0x100, {0x1111, 0x0000, 0x0000, 0x0000}}, {0x200, {0x1111, 0xFFFF, 0xFFFF, 0xFFFF}},
  };
  for (const Case& c : cases) {
    m_display->Clear(0x1111, false);
    m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{50, 60}, false, 100, c.flags);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Screen(50 + i, 60), c.expected[i]) << c.flags << " " << i;
  }
  // The same palette on an unkeyed draw shows the key colour.
  bitmap->SetKeyed(0);
  m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{50, 60}, false, 100, 0);
  EXPECT_EQ(Screen(50, 60), kColourKey);
  // An 8-bit image that lost its palette draws nothing.
  bitmap->SetPalette(nullptr);
  m_display->Clear(0x1111, false);
  m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{50, 60}, false, 100, 0);
  EXPECT_EQ(Screen(51, 60), 0x1111);
}

// Silhouettes are drawn unscaled; of a sprite drawn smaller than its
// source they fill only the destination, even at the screen's corner.
TEST_F(PreDrawTest, SilhouetteOfAShrunkSpriteStaysInItsDestination) {
  // A 40x40 source is shrunk into the 20x20 bottom-right corner. Flag 0x8 moves the corner to
  // source column 39 and 0x4 to source row 39. Point (0, 221) would be hit if a row ran past
  // column 319 into the next row.
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 40, 40, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(sprite, 0, true));
  sprite->SetKeyed(1);
  sprite->SetSilhouetteColour(0x0700);
  struct Case {
    uint32_t flags;
    uint16_t corner;  // at the destination's top-left pixel
  };
  for (const Case& c : {Case{0x20, 0x0700}, Case{0x40, Gradient(0, 0)},
                        Case{0x40 | 0x8, Gradient(39, 0)}, Case{0x40 | 0x4, Gradient(0, 39)}}) {
    m_display->Clear(0x1111, false);
    m_display->DrawImageRect(0x40001, RECT{0, 0, 40, 40}, RECT{300, 220, 320, 240}, false, 100,
                             c.flags);
    EXPECT_EQ(Screen(300, 220), c.corner) << c.flags;
    EXPECT_NE(Screen(319, 239), 0x1111) << c.flags;
    EXPECT_EQ(Screen(299, 239), 0x1111) << c.flags;
    EXPECT_EQ(Screen(0, 221), 0x1111) << c.flags;
  }
}

// The mask is an 8-bit, world-sized bitmap prepared like a walk map. Mask bit 0x02 matches flag
// 0x02000000 but not 0x01000000. With the fourth argument true the point is in world units, so at
// a scroll of 100 world x 150 lands at screen 50 and the masked world pixel 152 is screen 52.
TEST_F(PreDrawTest, PriorityMaskFollowsTheWorld) {
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 4, 1, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(sprite, 0, true));
  auto mask = std::make_unique<CBitmap>();
  ASSERT_TRUE(mask->Create(640, 240, 8, -1, MEMCAT_GFX));
  std::fill_n(mask->GetRawPixels(), mask->GetStride() * 240, uint8_t(0));
  mask->GetRawPixels()[60 * mask->GetStride() + 152] = 0x02;  // plane 1 at world (152, 60)
  mask->SetSubtype(SUB_WALKMAP_IMAGE);
  ASSERT_TRUE(mask->Prepare(m_screen->GetRotation(), true, false));
  m_display->SetPriorityMask(mask.get());
  m_view.SetScrollX(100);
  m_display->Clear(0, false);
  m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{150, 60}, true, 100, 0x02000000);
  EXPECT_EQ(Screen(50, 60), Gradient(0, 0));
  EXPECT_EQ(Screen(52, 60), 0);
  EXPECT_EQ(Screen(53, 60), Gradient(3, 0));
  // Another plane is not hidden; no mask hides nothing.
  m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{150, 60}, true, 100, 0x01000000);
  EXPECT_EQ(Screen(52, 60), Gradient(2, 0));
  m_display->Clear(0, false);
  m_display->SetPriorityMask(nullptr);
  m_display->DrawImagePart(0x40001, RECT{0, 0, 4, 1}, POINT{150, 60}, true, 100, 0x02000000);
  EXPECT_EQ(Screen(52, 60), Gradient(2, 0));
}

// Scaling 320 columns to 122 puts the red and blue edge at 160 * 122 / 320 = 61, between thumbnail
// columns 60 and 61. The stride of 244 is 122 pixels at two bytes each, with no padding.
TEST_F(PreDrawTest, Thumbnail) {
  EXPECT_EQ(m_display->GetScreenshot(), nullptr);
  m_display->Clear(0, false);
  // Left half red, right half blue.
  m_screen->FillRect(RECT{0, 0, 160, 240}, 0xF800);
  m_screen->FillRect(RECT{160, 0, 320, 240}, 0x001F);
  ASSERT_TRUE(m_display->TakeScreenshot(122, 91));
  CBitmap* shot = m_display->GetScreenshot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetWidth(), 122u);
  EXPECT_EQ(shot->GetHeight(), 91u);
  EXPECT_EQ(shot->GetBitsPerPixel(), 16);
  EXPECT_EQ(shot->GetSubtype(), uint32_t(SUB_IMAGE));
  EXPECT_EQ(shot->GetStride(), 244u);
  const auto* row = reinterpret_cast<const uint16_t*>(shot->GetRawPixels() + 90 * 244);
  EXPECT_EQ(row[0], 0xF800);
  EXPECT_EQ(row[60], 0xF800);
  EXPECT_EQ(row[61], 0x001F);
  EXPECT_EQ(row[121], 0x001F);
  // A second capture makes the pixels again.
  ASSERT_TRUE(m_display->TakeScreenshot(122, 91));
  EXPECT_EQ(m_display->GetScreenshot(), shot);
}

// The thumbnail is captured into the same bitmap again and again; a keyed
// draw of it after it is registered anew must follow its new pixels.
TEST_F(PreDrawTest, RecapturedThumbnailDrawsItsNewPixels) {
  // The first registration and SetKeyed make the shot a keyed image. After the recapture its left
  // half is kColourKey and is skipped, showing the 0x5555 field, while its right half shows
  // 0x0F0F.
  m_display->Clear(0x1234, false);
  ASSERT_TRUE(m_display->TakeScreenshot(122, 91));
  CBitmap* shot = m_display->GetScreenshot();
  shot->SetId(0x10077);
  ASSERT_TRUE(m_display->RegisterImage(shot, 0, false));
  shot->SetKeyed(1);
  m_display->Clear(kColourKey, false);
  m_screen->FillRect(RECT{160, 0, 320, 240}, 0x0F0F);
  ASSERT_TRUE(m_display->TakeScreenshot(122, 91));
  ASSERT_TRUE(m_display->RegisterImage(shot, 0, false));
  m_display->Clear(0x5555, false);
  m_display->DrawImagePart(0x10077, RECT{0, 0, 122, 91}, POINT{0, 0}, false, 100, 0);
  EXPECT_EQ(Screen(0, 0), 0x5555);
  EXPECT_EQ(Screen(60, 90), 0x5555);
  EXPECT_EQ(Screen(62, 0), 0x0F0F);
  EXPECT_EQ(Screen(121, 90), 0x0F0F);
}

TEST_F(PreDrawTest, ThumbnailOfATurnedScreenIsUnturned) {
  // The red top-left quarter still lands at thumbnail (0, 0), and the bottom-right corner stays
  // black.
  OpenDisplay(1);  // rotation 2
  m_display->Clear(0, false);
  m_screen->FillRect(RECT{0, 0, 160, 120}, 0xF800);
  ASSERT_TRUE(m_display->TakeScreenshot(122, 91));
  const CBitmap* shot = m_display->GetScreenshot();
  const auto* first = reinterpret_cast<const uint16_t*>(shot->GetRawPixels());
  const auto* last = reinterpret_cast<const uint16_t*>(shot->GetRawPixels() + 90 * 244);
  EXPECT_EQ(first[0], 0xF800);
  EXPECT_EQ(last[121], 0);
}

TEST_F(PreDrawTest, TurnedScreenShowsTheLogicalPicture) {
  OpenDisplay(1);  // rotation 2
  CBitmap* sprite = Image16(0x40001, SUB_SPRITE_IMAGE, 8, 4, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(sprite, 0, true));
  m_display->Clear(0, false);
  // After Present, the 8x4 sprite at (3, 7) reads back over columns 3 to 10 and rows 7 to 10, with
  // row 11 untouched.
  m_display->DrawImagePart(0x40001, RECT{0, 0, 8, 4}, POINT{3, 7}, false, 100, 0);
  m_display->Present();
  const std::vector<uint16_t> frame = ReadBack();
  EXPECT_EQ(frame[7 * 320 + 3], Gradient(0, 0));
  EXPECT_EQ(frame[10 * 320 + 10], Gradient(7, 3));
  EXPECT_EQ(frame[11 * 320 + 10], 0);
}

}  // namespace

namespace {

// The busy cursor's thread draws and presents under the display lock while
// the main thread registers and releases images (a load in progress).
TEST_F(PreDrawTest, BusyThreadAndRegistryChanges) {
  ClockSetFixedStep(40);
  CBitmap* cursor = Image16(0x50001, SUB_CURSOR_IMAGE, 16, 16, Gradient);
  ASSERT_TRUE(m_display->RegisterImage(cursor, 0, true));
  std::vector<CBitmap*> loaded;
  for (uint32_t i = 0; i < 8; ++i) {
    loaded.push_back(Image16(0x10100 + i, SUB_IMAGE, 8, 8, Gradient));
  }
  std::atomic<bool> stop{false};
  // Up to 50 frames, each holding CDisplayLock for its clear, draw and present, while the main
  // thread calls RegisterImage and PurgeImages without taking the lock.
  std::thread busy([&] {
    for (int frame = 0; frame < 50 && !stop.load(); ++frame) {
      CDisplayLock lock(m_display.get());
      m_display->Clear(0, true);
      m_display->DrawImagePart(0x50001, RECT{0, 0, 16, 16}, POINT{152, 112}, false, 100, 0);
      m_display->Present();
    }
  });
  for (int round = 0; round < 20; ++round) {
    for (CBitmap* image : loaded) m_display->RegisterImage(image, IMAGE_TEMPORARY, false);
    m_display->PurgeImages();
  }
  stop.store(true);
  busy.join();
  ClockSetFixedStep(0);
  // The cursor, registered without IMAGE_TEMPORARY, survives every purge, while the last round of
  // loaded images is purged.
  EXPECT_NE(m_display->FindImage(0x50001), nullptr);
  EXPECT_EQ(m_display->FindImage(0x10100), nullptr);
}

}  // namespace
