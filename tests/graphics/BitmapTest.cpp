/*
 * Checks CBitmap from creation to freeing. Create sizes raw pixels by a stride padded to four
 * bytes, and Prepare turns them for one of four rotations into a separate prepared buffer,
 * optionally expanding 8-bit pixels to 16 bits through a palette. IsOpaque, FreePixels and the
 * pixel buffer pitches are then checked against that prepared form. Fill writes raw pixels through
 * the stride, PreparedPixel reads the prepared buffer at the bitmap's depth after Prepare, and
 * SetPalette builds palettes from colour lists. The memory manager's counts per category show
 * which buffers are held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Palette.h"
#include "tests/resources/MemoryFixture.h"

namespace {

using BitmapTest = test::MemoryFixture;

// A raw bitmap whose pixel (x, y) holds value(x, y).
template <typename Value>
void Fill(CBitmap& bitmap, Value value) {
  // Rows are written GetStride bytes apart, so the padding bytes at each row's end are left as
  // they were.
  uint8_t* raw = bitmap.GetRawPixels();
  for (uint32_t y = 0; y < bitmap.GetHeight(); ++y) {
    for (uint32_t x = 0; x < bitmap.GetWidth(); ++x) {
      const uint32_t v = value(x, y);
      // Any depth other than 8 is written as two bytes, low byte first; the tests fill only 8- and
      // 16-bit bitmaps. For example, width 3 at 8 bits has stride 4, so pixel (1, 1) is byte 5.
      if (bitmap.GetBitsPerPixel() == 8) {
        raw[y * bitmap.GetStride() + x] = static_cast<uint8_t>(v);
      } else {
        raw[y * bitmap.GetStride() + 2 * x] = static_cast<uint8_t>(v);
        raw[y * bitmap.GetStride() + 2 * x + 1] = static_cast<uint8_t>(v >> 8);
      }
    }
  }
}

// After Prepare, GetBitsPerPixel gives the prepared depth (16 once 8-bit pixels are expanded),
// which decides whether a prepared pixel is read as one byte or as a uint16_t.
uint32_t PreparedPixel(const CBitmap& bitmap, uint32_t column, uint32_t row) {
  const CPixelBuffer* out = bitmap.GetPrepared();
  if (bitmap.GetBitsPerPixel() == 8) return out->GetRow(row)[column];
  return reinterpret_cast<const uint16_t*>(out->GetRow(row))[column];
}

// The zeroed block sets the palette's size at two bytes per colour; SetEntry then fills each
// entry.
void SetPalette(CPalette& palette, const std::vector<uint16_t>& colours) {
  auto* block = new uint8_t[colours.size() * 2]();
  palette.SetData(block, static_cast<uint32_t>(colours.size() * 2), true, true);
  for (size_t i = 0; i < colours.size(); ++i)
    palette.SetEntry(static_cast<uint32_t>(i), colours[i]);
}

// Worked: 3 pixels at 8 bits are 3 bytes, padded to 4; 5 pixels at 24 bits are 15 bytes, padded to
// 16; 8 pixels at 16 bits are already 16. A width whose byte count overflows gives 0.
TEST(BitmapStride, RowsArePaddedToFourBytes) {
  EXPECT_EQ(CBitmap::StrideFor(3, 8), 4u);
  EXPECT_EQ(CBitmap::StrideFor(2, 16), 4u);
  EXPECT_EQ(CBitmap::StrideFor(4, 8), 4u);
  EXPECT_EQ(CBitmap::StrideFor(8, 16), 16u);
  EXPECT_EQ(CBitmap::StrideFor(5, 24), 16u);
  EXPECT_EQ(CBitmap::StrideFor(0xFFFFFFFFu, 16), 0u);
}

// Stride 4 times 2 rows is 8 bytes, all counted under MEMCAT_TEMP. Nothing is prepared yet, so the
// prepared rotation is -1.
TEST_F(BitmapTest, CreateRawAllocatesStrideTimesHeight) {
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(3, 2, 8, -1, MEMCAT_TEMP));
  EXPECT_EQ(bitmap.GetDataSize(), 8u);
  EXPECT_TRUE(bitmap.OwnsData());
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 8u);
  EXPECT_EQ(bitmap.GetPreparedRotation(), -1);
  EXPECT_EQ(bitmap.GetType(), RES_IMAGE);
}

TEST_F(BitmapTest, CreateRefusesEmptyOversizedAndOddPreparedDepths) {
  CBitmap bitmap;
  // Zero width is refused.
  EXPECT_FALSE(bitmap.Create(0, 5, 8, -1, MEMCAT_TEMP));
  // 65535 pixels at 16 bits need a 131072-byte stride, and 65535 such rows come to about 8.6
  // billion bytes, more than 32 bits can count.
  EXPECT_FALSE(bitmap.Create(65535, 65535, 16, -1, MEMCAT_TEMP));
  // With a fourth argument of 0 instead of -1, a 24-bit bitmap is refused; the walk map below
  // shows that -1 accepts 24 bits.
  EXPECT_FALSE(bitmap.Create(4, 4, 24, 0, MEMCAT_TEMP));
  // The failed calls leave no pixels behind.
  EXPECT_EQ(bitmap.GetData(), nullptr);
  EXPECT_EQ(bitmap.GetPrepared(), nullptr);
}

// Every rotation places raw pixel (x, y) by the turning rule, for each of the
// three pixel kinds.
TEST_F(BitmapTest, PrepareTurnsEveryPixelForEachRotationAndKind) {
  const uint32_t width = 5, height = 3;
  struct Kind {
    uint32_t rawBits;
    bool expand8;
    bool palette;
  };
  // Four kinds are tested. Raw 8-bit stays 8-bit, and raw 16-bit stays 16-bit. Raw 8-bit can also
  // be expanded through a palette. Last, 8-bit can be expanded without one, where the expected
  // value is the raw index itself.
  const Kind kinds[] = {{8, false, false}, {16, false, false}, {8, true, true}, {8, true, false}};
  for (const Kind& kind : kinds) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      SCOPED_TRACE(testing::Message() << "bits " << kind.rawBits << " expand " << kind.expand8
                                      << " palette " << kind.palette << " rotation " << rotation);
      CBitmap bitmap;
      CPalette palette;
      std::vector<uint16_t> colours;
      // Sixteen colours cover every 8-bit value below, which run from 0 to 14.
      for (uint32_t i = 0; i < 16; ++i) colours.push_back(static_cast<uint16_t>(0x1000 + i * 7));
      SetPalette(palette, colours);
      if (kind.palette) bitmap.SetPalette(&palette);
      ASSERT_TRUE(bitmap.Create(width, height, kind.rawBits, -1, MEMCAT_TEMP));
      auto value = [&](uint32_t x, uint32_t y) {
        // The 8-bit values number the pixels 0-14 in reading order. The 16-bit values put y in the
        // high byte beside x, so each pixel is distinct.
        return kind.rawBits == 8 ? y * width + x : 0x8000 + y * 256 + x;
      };
      Fill(bitmap, value);
      // With the second argument true the raw pixels are released, as the next check shows; the
      // five-by-three rotation test passes false and keeps them.
      ASSERT_TRUE(bitmap.Prepare(rotation, true, kind.expand8));
      EXPECT_EQ(bitmap.GetData(), nullptr);
      EXPECT_EQ(bitmap.GetBitsPerPixel(), kind.rawBits == 8 && !kind.expand8 ? 8 : 16);
      // Odd rotations swap width and height.
      const bool turned = rotation % 2 == 1;
      EXPECT_EQ(bitmap.GetPrepared()->GetWidth(), turned ? height : width);
      EXPECT_EQ(bitmap.GetPrepared()->GetHeight(), turned ? width : height);
      for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
          uint32_t column = x, row = y;
          // Worked for 5 by 3: rotation 1 sends raw (0, 0) to column 2, row 0; rotation 2 sends it
          // to column 4, row 2; rotation 3 sends it to column 0, row 4.
          if (rotation == 1) column = height - 1 - y, row = x;
          if (rotation == 2) column = width - 1 - x, row = height - 1 - y;
          if (rotation == 3) column = y, row = width - 1 - x;
          uint32_t expected = value(x, y);
          if (kind.palette) expected = colours[expected];
          EXPECT_EQ(PreparedPixel(bitmap, column, row), expected) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(BitmapTest, RotationOneOfFiveByThreeMovesCornersAsDocumented) {
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(5, 3, 8, -1, MEMCAT_TEMP));
  Fill(bitmap, [](uint32_t x, uint32_t y) { return 10 * y + x; });
  ASSERT_TRUE(bitmap.Prepare(1, false, false));
  EXPECT_EQ(PreparedPixel(bitmap, 2, 0), 0u);   // raw (0, 0)
  EXPECT_EQ(PreparedPixel(bitmap, 0, 4), 24u);  // raw (4, 2)
  EXPECT_NE(bitmap.GetData(), nullptr);         // source kept
  // The prepared image is 3 wide and 5 high at one byte per pixel; 3 bytes pad to 4, so the size
  // is 4 × 5 = 20.
  EXPECT_EQ(bitmap.GetPreparedSize(), 4u * 5u);
}

TEST_F(BitmapTest, PreparedOnceEvenForAnotherRotation) {
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(4, 2, 16, -1, MEMCAT_TEMP));
  ASSERT_TRUE(bitmap.Prepare(0, true, false));
  const CPixelBuffer* first = bitmap.GetPrepared();
  // A second Prepare succeeds without redoing the work: the buffer is the same and the rotation is
  // still 0.
  EXPECT_TRUE(bitmap.Prepare(1, true, false));
  EXPECT_EQ(bitmap.GetPrepared(), first);
  EXPECT_EQ(bitmap.GetPreparedRotation(), 0);
}

TEST_F(BitmapTest, PrepareFailsForOddRawDepthOrMissingPixels) {
  CBitmap walkMap;
  ASSERT_TRUE(walkMap.Create(5, 2, 24, -1, MEMCAT_GFX));
  // 5 pixels of 3 bytes are 15 bytes, padded to 16.
  EXPECT_EQ(walkMap.GetStride(), 16u);
  // Raw 24-bit pixels can be created but not prepared.
  EXPECT_FALSE(walkMap.Prepare(0, true, false));
  CBitmap empty;
  // Never created, so there are no pixels to prepare.
  EXPECT_FALSE(empty.Prepare(0, true, false));
}

TEST_F(BitmapTest, IndexPastThePaletteEndExpandsToZero) {
  CPalette palette;
  SetPalette(palette, {0x1111, 0x2222});
  CBitmap bitmap;
  bitmap.SetPalette(&palette);
  ASSERT_TRUE(bitmap.Create(3, 1, 8, -1, MEMCAT_TEMP));
  // Index 200 lies far past a two-entry palette.
  Fill(bitmap, [](uint32_t x, uint32_t) { return x == 2 ? 200 : x; });
  ASSERT_TRUE(bitmap.Prepare(0, true, true));
  EXPECT_EQ(PreparedPixel(bitmap, 0, 0), 0x1111u);
  EXPECT_EQ(PreparedPixel(bitmap, 1, 0), 0x2222u);
  EXPECT_EQ(PreparedPixel(bitmap, 2, 0), 0u);
}

TEST_F(BitmapTest, IsOpaqueClampsAndComparesTheKeyColour) {
  for (int rotation = 0; rotation < 4; ++rotation) {
    SCOPED_TRACE(rotation);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(10, 10, 16, -1, MEMCAT_TEMP));
    // Only raw (0, 9) holds the key colour.
    Fill(bitmap, [](uint32_t x, uint32_t y) { return x == 0 && y == 9 ? 0xF81F : 0x1234; });
    bitmap.SetKeyColour(0xF81F);
    ASSERT_TRUE(bitmap.Prepare(rotation, true, false));
    // Coordinates are clamped into the raw image, so (-5, 1000) becomes (0, 9), the key pixel, and
    // (1000, -5) becomes (9, 0). The answers are the same for every rotation, so these are raw
    // coordinates.
    EXPECT_FALSE(bitmap.IsOpaque(-5, 1000));
    EXPECT_FALSE(bitmap.IsOpaque(0, 9));
    EXPECT_TRUE(bitmap.IsOpaque(1, 9));
    EXPECT_TRUE(bitmap.IsOpaque(1000, -5));
  }
}

TEST_F(BitmapTest, IsOpaqueOfEightBitImagesNeedsAPalette) {
  CPalette palette;
  SetPalette(palette, {0xF81F, 0x07E0});
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(3, 1, 8, -1, MEMCAT_TEMP));
  Fill(bitmap, [](uint32_t x, uint32_t) { return x == 2 ? 99 : x; });
  bitmap.SetKeyColour(0xF81F);
  // Before Prepare, and later without a palette, 8-bit pixels count as opaque.
  EXPECT_TRUE(bitmap.IsOpaque(0, 0));  // not prepared yet
  ASSERT_TRUE(bitmap.Prepare(0, true, false));
  EXPECT_TRUE(bitmap.IsOpaque(0, 0));  // no palette
  // The palette set after Prepare is used at the next IsOpaque, so index 0, which holds the key
  // colour, becomes transparent.
  bitmap.SetPalette(&palette);
  EXPECT_FALSE(bitmap.IsOpaque(0, 0));
  EXPECT_TRUE(bitmap.IsOpaque(1, 0));
  EXPECT_TRUE(bitmap.IsOpaque(2, 0));  // past the palette: colour 0, not the key
}

TEST_F(BitmapTest, FreePixelsReturnsBothBuffersToTheMemoryManager) {
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(8, 8, 16, -1, MEMCAT_TEMP));
  ASSERT_TRUE(bitmap.Prepare(0, false, false));
  // The prepared buffer is counted under MEMCAT_FB, apart from the raw pixels under MEMCAT_TEMP.
  EXPECT_GT(CMemMgr::GetStat(MEMCAT_FB), 0u);
  bitmap.FreePixels();
  EXPECT_EQ(bitmap.GetPrepared(), nullptr);
  EXPECT_EQ(bitmap.GetPreparedSize(), 0u);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_FB), 0u);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
  // A freed bitmap can be created and prepared again, here with a rotation and expansion.
  ASSERT_TRUE(bitmap.Create(4, 4, 16, -1, MEMCAT_TEMP));
  EXPECT_TRUE(bitmap.Prepare(2, true, true));
}

TEST_F(BitmapTest, PixelBufferPitches) {
  CPixelBuffer16 wide(3, 2);
  // Pitches pad to four bytes: 3 pixels of 2 bytes are 6, padded to 8, and 5 one-byte pixels are
  // padded to 8.
  EXPECT_EQ(wide.GetPitch(), 8u);
  CPixelBuffer16 even(4, 2);
  EXPECT_EQ(even.GetPitch(), 8u);
  CPixelBuffer8 narrow(5, 2);
  EXPECT_EQ(narrow.GetPitch(), 8u);
  // A buffer with external pixels has none until SetPixels supplies them, and then hands back that
  // same pointer.
  CPixelBufferExt frame(240, 320, 512);
  EXPECT_EQ(frame.GetPixels(), nullptr);
  uint16_t pixels[4];
  frame.SetPixels(pixels);
  EXPECT_EQ(frame.GetPixels(), reinterpret_cast<uint8_t*>(pixels));
}

}  // namespace
