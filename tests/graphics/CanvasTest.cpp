/*
 * Drives CScreen on a test display to check where logical drawing lands in the physical back
 * surface under each rotation. It covers plain, scaled, masked and silhouette image draws, clears
 * and fills clipped to the target, stretching into an offscreen surface, and palettes shaded by
 * level and flags. Physical reads a 16-bit pixel straight from the back surface in physical
 * coordinates. Image gives a buffer whose pixel values encode their own position, so each check
 * names the source pixel it expects. Tests that draw call BeginDraw first, and the last test calls
 * the raster op's affine copies directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/PixelBuffer.h"
#include "graphics/RasterOp.h"
#include "graphics/Surface.h"
#include "tests/graphics/DisplayFixture.h"

namespace {

class CanvasTest : public test::DisplayFixture {
 protected:
  // Coordinates are physical, not logical: row y of the back surface's buffer, pixel x.
  uint16_t Physical(int x, int y) {
    const CPixelBuffer* b = m_screen->GetBackSurface()->GetBuffer();
    return reinterpret_cast<const uint16_t*>(b->GetRow(uint32_t(y)))[x];
  }
};

// A physical 16-bit image whose pixel (x, y) is 1000 + 100 y + x.
struct Image {
  // Worked: pixel (19, 9) holds 1000 + 900 + 19 = 1919, so any value read back names its source
  // pixel.
  Image(int w, int h) : buffer(uint32_t(w), uint32_t(h)) {
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint16_t*>(buffer.GetRow(uint32_t(y)));
      for (int x = 0; x < w; ++x) row[x] = uint16_t(1000 + 100 * y + x);
    }
  }
  CPixelBuffer16 buffer;
};

TEST_F(CanvasTest, TurnedTargetTurnsRectanglesAndFlips) {
  // Display orientation 2 under requested orientation 1: rotation 1.
  Open(test::FrameLayout(2, 16, false), 1);
  ASSERT_EQ(m_screen->GetRotation(), 1);
  m_screen->BeginDraw();
  m_screen->Clear(0);
  // A 10x20 logical image, prepared (turned) as 20 wide and 10 high.
  Image image(20, 10);
  const RECT src{0, 0, 10, 20};
  const RECT dst{0, 0, 0, 0};
  // With a destination of zero size the image is drawn at its own size from the destination's
  // corner; the source rectangle is in logical units, 10 wide and 20 high.
  m_screen->DrawImage(&image.buffer, 10, 20, &src, &dst, -1, 0);
  // Logical top-left lands in physical rows 0-9, columns 220-239.
  EXPECT_EQ(Physical(220, 0), 1000);
  // The far corner takes image pixel (19, 9), and the checks beside it show nothing spills into
  // column 219 or row 10.
  EXPECT_EQ(Physical(239, 9), 1000 + 900 + 19);
  EXPECT_EQ(Physical(219, 0), 0);
  EXPECT_EQ(Physical(220, 10), 0);
  // The logical mirror is a physical up-down flip.
  m_screen->DrawImage(&image.buffer, 10, 20, &src, &dst, -1, CANVAS_FLIP_H);
  // Physical (220, 0) now takes image row 9 and (239, 9) takes image row 0, with the columns
  // unchanged.
  EXPECT_EQ(Physical(220, 0), 1000 + 900);
  EXPECT_EQ(Physical(239, 9), 1019);
}

TEST_F(CanvasTest, ScaledDrawOfAWholeImageLeavesOutTheLastRowAndColumn) {
  Open(test::FrameLayout(3, 16, false), 3);
  ASSERT_EQ(m_screen->GetRotation(), 0);
  m_screen->BeginDraw();
  Image image(50, 50);
  const RECT src{0, 0, 50, 50};
  const RECT dst{0, 0, 100, 100};
  m_screen->DrawImageScaled(&image.buffer, 50, 50, &src, &dst, -1, 0);
  EXPECT_EQ(Physical(0, 0), 1000);
  // Physical (99, 99) holds source (48, 48), that is 1000 + 4800 + 48, not (49, 49).
  EXPECT_EQ(Physical(99, 99), 1000 + 4800 + 48);
}

TEST_F(CanvasTest, MaskedDrawSkipsOnlyTheChosenLayer) {
  Open(test::FrameLayout(3, 16, false), 3);
  m_screen->BeginDraw();
  m_screen->Clear(0);
  CPixelBuffer8 mask(16, 4);
  for (uint32_t y = 0; y < 4; ++y) {
    // Column 5 carries mask bit 2 (0x04); column 7 carries bits 0 and 1 (0x03), which the chosen
    // layer doesn't test.
    for (uint32_t x = 0; x < 16; ++x) mask.GetRow(y)[x] = x == 5 ? 0x04 : (x == 7 ? 0x03 : 0);
  }
  m_screen->SetPriorityMask(&mask, 16, 4);
  Image image(10, 1);
  const RECT src{0, 0, 10, 1};
  const RECT dst{20, 30, 0, 0};
  // Layer bit 26 is mask bit 2.
  m_screen->DrawImageMasked(&image.buffer, 10, 1, &src, &dst, POINT{2, 1}, -1, 1u << 26);
  for (int i = 0; i < 10; ++i) {
    // The skipped pixel keeps the cleared 0.
    EXPECT_EQ(Physical(20 + i, 30), i == 3 ? 0 : 1000 + i) << i;
  }
}

TEST_F(CanvasTest, ShadedPalettes) {
  Open(test::FrameLayout(3, 16, false), 3);
  const uint16_t entries[3] = {0xFFFF, 0xF81F, 0x0000};
  struct Case {
    int level;
    uint32_t flags;
    uint16_t white, black;
  };
  // The cases cover four outcomes. Half darkening changes white but not black. Full darkening
  // turns both black, and full lightening turns both white. With both flags set, darkening is what
  // shows, and with no flag the entries pass through. The key entry 0xF81F is never shaded.
  for (const Case& c :
       {Case{50, CANVAS_DARKEN, 0x7BEF, 0x0000}, Case{100, CANVAS_DARKEN, 0x0000, 0x0000},
        Case{100, CANVAS_LIGHTEN, 0xFFFF, 0xFFFF},
        Case{100, CANVAS_DARKEN | CANVAS_LIGHTEN, 0x0000, 0x0000}, Case{100, 0, 0xFFFF, 0x0000}}) {
    m_screen->SetShadeLevel(c.level);
    // The size is in bytes, so sizeof entries means three entries.
    m_screen->SetPalette(entries, sizeof entries, 0xF81F, c.flags);
    const uint16_t* p = m_screen->GetPalette();
    EXPECT_EQ(p[0], c.white) << c.level << " " << c.flags;
    EXPECT_EQ(p[1], 0xF81F);
    EXPECT_EQ(p[2], c.black);
    // Entries past a short palette are black.
    EXPECT_EQ(p[200], 0);
  }
  m_screen->SetShadeLevel(250);
  // Levels above 100 are clamped to 100.
  EXPECT_EQ(m_screen->GetShadeLevel(), 100);
}

TEST_F(CanvasTest, AShadedPaletteFollowsItsSource) {
  // The same palette shaded again after its colours, the level, the way of
  // shading or the key changed, or after an unshaded palette was set.
  Open(test::FrameLayout(3, 16, false), 3);
  // Not const: an entry changed in place must reach the next shading even though the pointer stays
  // the same.
  uint16_t entries[2] = {0xFFFF, 0x0000};
  auto shade = [&](int level, uint32_t flags, int32_t key) {
    m_screen->SetShadeLevel(level);
    m_screen->SetPalette(entries, sizeof entries, key, flags);
    return std::array<uint16_t, 2>{m_screen->GetPalette()[0], m_screen->GetPalette()[1]};
  };
  using Pair = std::array<uint16_t, 2>;
  EXPECT_EQ(shade(50, CANVAS_DARKEN, 0xF81F), (Pair{0x7BEF, 0x0000}));
  EXPECT_EQ(shade(50, CANVAS_DARKEN, 0xF81F), (Pair{0x7BEF, 0x0000}));
  entries[1] = 0xFFFF;
  // The pointer, level and flags match the call before, but the changed entry is still picked up.
  EXPECT_EQ(shade(50, CANVAS_DARKEN, 0xF81F), (Pair{0x7BEF, 0x7BEF}));
  EXPECT_EQ(shade(100, CANVAS_DARKEN, 0xF81F), (Pair{0x0000, 0x0000}));
  EXPECT_EQ(shade(100, CANVAS_LIGHTEN, 0xF81F), (Pair{0xFFFF, 0xFFFF}));
  EXPECT_EQ(shade(100, CANVAS_DARKEN, 0xF81F), (Pair{0x0000, 0x0000}));
  // With 0xFFFF as the key, both white entries are left unshaded.
  EXPECT_EQ(shade(100, CANVAS_DARKEN, 0xFFFF), (Pair{0xFFFF, 0xFFFF}));
  // An unshaded palette in between must not leave the next shaded call answering with the earlier
  // result.
  m_screen->SetPalette(entries, sizeof entries, 0xFFFF, 0);
  EXPECT_EQ(shade(100, CANVAS_DARKEN, 0xF81F), (Pair{0x0000, 0x0000}));
  m_screen->SetPalette(entries, sizeof entries, 0xF81F, 0);
  // Unshaded, the white entry passes through.
  EXPECT_EQ(m_screen->GetPalette()[0], 0xFFFF);
  EXPECT_EQ(shade(100, CANVAS_DARKEN, 0xF81F), (Pair{0x0000, 0x0000}));
  // A shorter palette: the entry past it is black, not the shade of the
  // longer one before.
  entries[1] = 0x1234;
  m_screen->SetShadeLevel(0);
  // Four bytes are two entries, and at level 0 darkening leaves 0x1234 as it is.
  m_screen->SetPalette(entries, 4, -1, CANVAS_DARKEN);
  EXPECT_EQ(m_screen->GetPalette()[1], 0x1234);
  // Two bytes are one entry, so entry 1 is black instead of the 0x1234 just shown.
  m_screen->SetPalette(entries, 2, -1, CANVAS_DARKEN);
  EXPECT_EQ(m_screen->GetPalette()[1], 0x0000);
}

TEST_F(CanvasTest, SilhouetteNeedsAKey) {
  Open(test::FrameLayout(3, 16, false), 3);
  m_screen->BeginDraw();
  m_screen->Clear(0x0001);
  Image image(4, 1);
  const RECT src{0, 0, 4, 1};
  const RECT dst{0, 0, 0, 0};
  // With key -1 nothing is drawn, so the cleared colour stays.
  m_screen->DrawSilhouette(&image.buffer, 4, 1, &src, &dst, 0x1234, -1, 0);
  EXPECT_EQ(Physical(0, 0), 0x0001);
  // Image row 0 holds 1000, 1001, 1002 and 1003. The pixel equal to the key, 1001, is left alone,
  // and every other pixel takes 0x1234.
  m_screen->DrawSilhouette(&image.buffer, 4, 1, &src, &dst, 0x1234, 1001, 0);
  EXPECT_EQ(Physical(0, 0), 0x1234);
  EXPECT_EQ(Physical(1, 0), 0x0001);
  EXPECT_EQ(Physical(2, 0), 0x1234);
}

TEST_F(CanvasTest, ClearAndFillFollowTheClip) {
  Open(test::FrameLayout(3, 16, false), 1);  // rotation 2
  m_screen->BeginDraw();
  for (uint16_t colour : {0x0000, 0xF81F, 0x1212}) {
    m_screen->Clear(colour);
    EXPECT_EQ(Physical(0, 0), colour);
    EXPECT_EQ(Physical(319, 239), colour);
  }
  // The logical rectangle from (-5, -5) to (2, 1) is clipped to (0, 0)-(2, 1), two pixels. In
  // rotation 2, logical (x, y) is physical (319 - x, 239 - y).
  m_screen->FillRect(RECT{-5, -5, 2, 1}, 0x0F0F);
  // Logical (0, 0) and (1, 0) are physical (319, 239) and (318, 239).
  EXPECT_EQ(Physical(319, 239), 0x0F0F);
  EXPECT_EQ(Physical(318, 239), 0x0F0F);
  EXPECT_EQ(Physical(317, 239), 0x1212);
  EXPECT_EQ(Physical(319, 238), 0x1212);
}

TEST_F(CanvasTest, StretchIntoTheThumbnail) {
  Open(test::FrameLayout(3, 16, false), 3);
  m_screen->BeginDraw();
  CSurface* back = m_screen->GetBackSurface();
  for (int y = 0; y < 240; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(back->GetBuffer()->GetRow(uint32_t(y)));
    // The uint16_t cast keeps x in the low 9 bits whatever y adds above them, so & 0x1FF reads
    // back the source column.
    for (int x = 0; x < 320; ++x) row[x] = uint16_t(x + (y << 9));
  }
  std::unique_ptr<CSurface> thumb(m_screen->CreateSurface(122, 91));
  // SetTarget returns the surface it replaces, which is restored once the thumbnail is drawn.
  CSurface* previous = m_screen->SetTarget(thumb.get());
  const RECT all{0, 0, 122, 91};
  // The destination covers the whole 122-by-91 thumbnail.
  m_screen->DrawStretched(&all, back, nullptr);
  m_screen->SetTarget(previous);
  const auto* row0 = reinterpret_cast<const uint16_t*>(thumb->GetBuffer()->GetRow(0));
  // 320 * 1024 / 122 = 2685: column 0 takes source column 1, column 121
  // source column 318.
  EXPECT_EQ(row0[0] & 0x1FF, 1);
  EXPECT_EQ(row0[121] & 0x1FF, 318);
}

TEST_F(CanvasTest, AffineCopySkipsPixelsOutsideTheSource) {
  CPixelBuffer16 target(4, 1), source(2, 1);
  auto* t = reinterpret_cast<uint16_t*>(target.GetPixels());
  auto* s = reinterpret_cast<uint16_t*>(source.GetPixels());
  t[0] = t[1] = t[2] = t[3] = 7;
  s[0] = 1;
  s[1] = 2;
  // An xx and yy of 1024 copy the source one to one, as the first two checks show.
  AffineTransform identity;
  identity.xx = identity.yy = 1024;
  // The target is 4 wide but the source only 2, so target columns 2 and 3 fall outside it and keep
  // 7.
  DefaultRasterOp.BlitAffine(target, RECT{0, 0, 4, 1}, identity, source);
  EXPECT_EQ(t[0], 1);
  EXPECT_EQ(t[1], 2);
  EXPECT_EQ(t[2], 7);
  // With a default transform and key 1 over columns 2-3, column 2 still keeps 7.
  DefaultRasterOp.BlitAffineKeyed(target, RECT{2, 0, 4, 1}, AffineTransform{}, source, 1);
  EXPECT_EQ(t[2], 7);
}

}  // namespace
