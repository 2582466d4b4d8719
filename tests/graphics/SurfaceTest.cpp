/*
 * Checks surfaces on a turned screen through the display fixture: a surface keeps its logical size
 * while its pixel buffer stores the image with width and height swapped, locks hand out logical
 * pixels and nested locks point into them, a lock and a device context cannot be held at once, and
 * text drawn through the device context ends up turned in the buffer. The converter tests cover
 * the 4-bit grey levels, the 65536-entry 3-3-2 palette table against a brute-force nearest-colour
 * search, and 16-bit row copies between buffers of different pitch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/Converters.h"
#include "graphics/PixelBuffer.h"
#include "graphics/Surface.h"
#include "platform/Gdi.h"
#include "tests/graphics/DisplayFixture.h"

namespace {

using SurfaceTest = test::DisplayFixture;

// Reads the buffer's physical pixel directly, bypassing any turning a lock does.
uint16_t& PixelOf(const CPixelBuffer& b, int x, int y) {
  return reinterpret_cast<uint16_t*>(b.GetRow(uint32_t(y)))[x];
}

TEST_F(SurfaceTest, LockHandsOutLogicalPixelsOnATurnedScreen) {
  Open(test::FrameLayout(2, 16, false), 1);
  ASSERT_EQ(m_screen->GetRotation(), 1);
  std::unique_ptr<CSurface> surface(m_screen->CreateSurface(122, 91));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetWidth(), 122);
  EXPECT_EQ(surface->GetHeight(), 91);
  // The buffer is 91 wide and 122 high, the logical size swapped under rotation 1.
  EXPECT_EQ(surface->GetBuffer()->GetWidth(), 91u);
  EXPECT_EQ(surface->GetBuffer()->GetHeight(), 122u);
  SurfaceLock lock;
  ASSERT_TRUE(surface->Lock(lock, true, nullptr));
  for (int y = 0; y < 91; ++y) {
    auto* row = reinterpret_cast<uint16_t*>(lock.pixels + y * lock.pitch);
    // Each logical pixel gets a distinct value, at most 121 + 200 * 90 = 18121.
    for (int x = 0; x < 122; ++x) row[x] = uint16_t(x + 200 * y);
  }
  // A nested lock hands out the same pixels, at the point asked for.
  SurfaceLock inner;
  const POINT at{3, 2};
  ASSERT_TRUE(surface->Lock(inner, false, &at));
  // Point (3, 2) sits 2 rows and 3 two-byte pixels, 6 bytes, into the outer lock's pixels.
  EXPECT_EQ(inner.pixels, lock.pixels + 2 * lock.pitch + 6);
  EXPECT_TRUE(surface->Unlock(false));
  EXPECT_EQ(surface->GetLockCount(), 1);
  EXPECT_TRUE(surface->Unlock(false));
  // Both locks are released, so a third unlock fails.
  EXPECT_FALSE(surface->Unlock(false));
  // Logical (x, y) lies at physical (90 - y, x).
  EXPECT_EQ(PixelOf(*surface->GetBuffer(), 90, 0), 0);
  EXPECT_EQ(PixelOf(*surface->GetBuffer(), 90, 121), 121);
  // Logical (5, 90) lands at physical (0, 5).
  EXPECT_EQ(PixelOf(*surface->GetBuffer(), 0, 5), 5 + 200 * 90);
  // Reading back turns them again.
  ASSERT_TRUE(surface->Lock(lock, false, nullptr));
  EXPECT_EQ(reinterpret_cast<uint16_t*>(lock.pixels + 7 * lock.pitch)[9], 9 + 200 * 7);
  EXPECT_TRUE(surface->Unlock(true));
}

TEST_F(SurfaceTest, LockAndDeviceContextExcludeEachOther) {
  Open(test::FrameLayout(3, 16, false), 1);
  CSurface* back = m_screen->GetBackSurface();
  SurfaceLock lock;
  ASSERT_TRUE(back->Lock(lock, false, nullptr));
  EXPECT_EQ(back->GetDC(false), nullptr);
  // While locked, no device context is handed out and releasing fails; once unlocked, releasing
  // null succeeds.
  EXPECT_FALSE(back->ReleaseDC(nullptr));
  EXPECT_TRUE(back->Unlock(false));
  EXPECT_TRUE(back->ReleaseDC(nullptr));
  HDC dc = back->GetDC(false);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(back->GetDC(false), nullptr);
  // With a device context held, locking fails and clears lock.pixels.
  EXPECT_FALSE(back->Lock(lock, false, nullptr));
  EXPECT_EQ(lock.pixels, nullptr);
  EXPECT_TRUE(back->ReleaseDC(dc));
  EXPECT_TRUE(back->Lock(lock, false, nullptr));
  EXPECT_TRUE(back->Unlock(false));
}

TEST_F(SurfaceTest, TextDrawnThroughTheDeviceContextLandsTurned) {
  Open(test::FrameLayout(3, 16, false), 1);  // rotation 2
  m_screen->BeginDraw();
  // Cleared to 0 so that pure white pixels can only come from the text.
  m_screen->Clear(0);
  CSurface* back = m_screen->GetBackSurface();
  HDC dc = back->GetDC(false);
  ASSERT_NE(dc, nullptr);
  LOGFONT logFont;
  // A negative height asks for a character height of 13 logical units.
  logFont.lfHeight = -13;
  logFont.lfWeight = FW_BOLD;
  logFont.lfQuality = ANTIALIASED_QUALITY;
  HFONT font = CreateFontIndirect(&logFont);
  ASSERT_NE(font, nullptr);
  SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  SIZE extent;
  ASSERT_TRUE(GetTextExtentPoint32(dc, u"MMMM", 4, &extent));
  EXPECT_GT(extent.cx, 20);
  EXPECT_GT(extent.cy, 10);
  EXPECT_TRUE(ExtTextOut(dc, 0, 0, 0, nullptr, u"MMMM", 4, nullptr));
  DeleteObject(font);
  EXPECT_TRUE(back->ReleaseDC(dc));
  // The text lies in the logical top-left corner: physically bottom-right.
  int lit = 0;
  for (int y = 0; y < extent.cy; ++y) {
    for (int x = 0; x < extent.cx; ++x) {
      // Under a half turn logical (x, y) is physical (319 - x, 239 - y); only fully white pixels
      // are counted, since antialiased edges are not white.
      if (PixelOf(*back->GetBuffer(), 319 - x, 239 - y) == 0xFFFF) ++lit;
      // The physical top-left, where unturned text would land, stays black.
      EXPECT_EQ(PixelOf(*back->GetBuffer(), x, y), 0);
    }
  }
  EXPECT_GT(lit, 20);
}

TEST(ConverterTest, FourBitLevels) {
  EXPECT_EQ(Grey4Of(0xFFFF), 0);
  EXPECT_EQ(Grey4Of(0x0000), 15);
  // Mid grey: 16 + 32 + 16 = 64, 64 >> 3 = 8, level 7.
  EXPECT_EQ(Grey4Of(0x8410), 7);
  uint16_t back[2] = {0xFFFF, 0x0000};
  uint8_t frame[1] = {0xAA};
  // Arguments are width, height and pitch in bytes: 2 pixels of 2 bytes, against a 1-byte frame
  // row holding two 4-bit pixels.
  CPixelBufferExt backBuffer(2, 1, 4), frameBuffer(2, 1, 1);
  backBuffer.SetPixels(back);
  frameBuffer.SetPixels(frame);
  ConvertGrey4(frameBuffer, backBuffer, nullptr);
  // White gives level 0 in the high half and black 15 in the low half, so 0xAA is fully replaced
  // by 0x0F.
  EXPECT_EQ(frame[0], 0x0F);
}

TEST(ConverterTest, PaletteTableIsTheNearestEntry) {
  const std::vector<uint8_t> table = BuildPalette8Table();
  ASSERT_EQ(table.size(), 65536u);
  EXPECT_EQ(table[0xFFFF], 255);
  EXPECT_EQ(table[0x0000], 0);
  // Mid grey widens to (132, 130, 132): red and green nearest level 4
  // (146), blue level 2 (170): 4 << 5 | 4 << 2 | 2.
  EXPECT_EQ(table[0x8410], 146);
  // The whole search, on a spread of values.
  auto widen = [](int v, int bits) {
    // Repeats the top bits into the low ones, so 31 widens to 255 and 0 to 0.
    return bits == 5 ? (v << 3) | (v >> 2) : (v << 2) | (v >> 4);
  };
  for (uint32_t p = 0; p < 65536; p += 97) {
    const int r = widen(int(p >> 11), 5), g = widen(int((p >> 5) & 0x3F), 6),
              b = widen(int(p & 0x1F), 5);
    // The start exceeds any real distance, at most 3 * 255 * 255; the strict comparison keeps the
    // lowest index on a tie, which the table must match.
    int best = 0x1000000, index = 0;
    for (int k = 0; k < 256; ++k) {
      uint8_t pr, pg, pb;
      Palette332Entry(k, pr, pg, pb);
      const int d = (r - pr) * (r - pr) + (g - pg) * (g - pg) + (b - pb) * (b - pb);
      if (d < best) {
        best = d;
        index = k;
      }
    }
    EXPECT_EQ(table[p], index) << p;
  }
  uint8_t r, g, b;
  Palette332Entry(255, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 255);
}

TEST(ConverterTest, RowsAreCopiedWhateverThePitches) {
  uint16_t back[2][4] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  uint16_t frame[2][6] = {};
  CPixelBufferExt backBuffer(3, 2, 8), frameBuffer(3, 2, 12);
  backBuffer.SetPixels(back);
  frameBuffer.SetPixels(frame);
  // Frame rows are 6 pixels apart and back rows 4; only the first 3 of each are copied.
  ConvertRows16(frameBuffer, backBuffer, nullptr);
  EXPECT_EQ(frame[1][0], 4);
  EXPECT_EQ(frame[1][2], 6);
  EXPECT_EQ(frame[1][3], 0);
  // Columns past the width of 3 stay zero in the frame.
  EXPECT_EQ(frame[0][3], 0);
}

}  // namespace
