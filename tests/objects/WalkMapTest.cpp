/*
 * Checks CWalkMap on images built with WalkMapArt. It covers how a pixel's three bytes decode into
 * depth, planes, material and scale value, and that reads outside the image give 0. It covers how
 * BuildMask turns the plane bits into a mask bitmap prepared for a rotation, and which images
 * SetImage refuses. It also covers the five horizontal bands whose flags GetBandFlags reports.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "objects/WalkMap.h"
#include "tests/objects/WalkMapArt.h"
#include "tests/resources/MemoryFixture.h"

namespace {

using test::MakeUniformMap;
using test::SetPixel;

class WalkMapTest : public test::MemoryFixture {};

TEST_F(WalkMapTest, IsAGameObjectWithoutImageMaskOrBands) {
  CWalkMap map;
  EXPECT_EQ(map.GetType(), RES_OBJECT);
  EXPECT_EQ(map.GetSubtype(), SUB_WALKMAP);
  EXPECT_EQ(map.GetImage(), nullptr);
  EXPECT_EQ(map.GetMask(), nullptr);
  EXPECT_FALSE(map.InBounds(0, 0));
  EXPECT_EQ(map.GetMaterial(0, 0), 0);
  for (int i = 1; i <= WALKMAP_BAND_COUNT; ++i) {
    const RECT& band = map.GetBand(i);
    EXPECT_EQ(band.left, -1);
    EXPECT_EQ(band.top, -1);
    EXPECT_EQ(band.right, -1);
    EXPECT_EQ(band.bottom, -1);
  }
  EXPECT_EQ(map.GetBandFlags(-1, -1), 0u);
  EXPECT_FALSE(map.BuildMask(0));
}

TEST_F(WalkMapTest, DecodesTheThreeBytesOfAPixel) {
  auto art = MakeUniformMap(4, 3, 1, 200);
  SetPixel(*art, 2, 1, 0x85, 0x2B, 0x60);
  const CWalkMap& map = art->map;
  // 0x85 holds depth 5 in its low seven bits and plane 0 in its top bit. 0x2B holds material 3 in
  // its low three bits, and the third byte is the scale value.
  EXPECT_EQ(map.GetDepth(2, 1), 5);
  EXPECT_EQ(map.GetMaterial(2, 1), 3);
  EXPECT_EQ(map.GetScaleValue(2, 1), 0x60);
  // Byte 6 of row 1 is pixel (2, 1). Its mask byte is 0x01 from the first byte's top bit, plus the
  // second byte's top five bits shifted down two (0x28 >> 2 = 0x0A), which together make 0x0B.
  EXPECT_EQ(CWalkMap::MaskByte(art->image.GetRawPixels() + art->image.GetStride() + 6), 0x0B);
  EXPECT_EQ(map.GetMaterial(1, 1), 1);
  EXPECT_EQ(map.GetScaleValue(1, 1), 200);
}

TEST_F(WalkMapTest, ReadsOutsideTheImageAreZero) {
  auto art = MakeUniformMap(5, 4, 7, 99);
  // 0x7F is the largest depth the low seven bits can hold.
  SetPixel(*art, 0, 0, 0x7F, 7, 99);
  const CWalkMap& map = art->map;
  const POINT outside[] = {{-1, 0}, {5, 0}, {0, -1}, {0, 4}, {-100, 1000}};
  for (const POINT& p : outside) {
    EXPECT_FALSE(map.InBounds(p.x, p.y));
    EXPECT_EQ(map.GetMaterial(p.x, p.y), 0) << p.x << "," << p.y;
    EXPECT_EQ(map.GetDepth(p.x, p.y), 0);
    EXPECT_EQ(map.GetScaleValue(p.x, p.y), 0);
  }
  EXPECT_TRUE(map.InBounds(4, 3));
  EXPECT_EQ(map.GetMaterial(4, 3), 7);
  EXPECT_EQ(map.GetDepth(0, 0), 0x7F);
}

TEST_F(WalkMapTest, MaskByteTakesOnlyThePlaneBits) {
  struct Case {
    uint8_t b0, b1, mask;
  } cases[] = {
      {0x80, 0x00, 0x01}, {0x00, 0x08, 0x02}, {0x00, 0x10, 0x04}, {0x00, 0x20, 0x08},
      {0x00, 0x40, 0x10}, {0x00, 0x80, 0x20}, {0x7F, 0x07, 0x00}, {0xFF, 0xFF, 0x3F},
  };
  for (const Case& c : cases) {
    const uint8_t pixel[3] = {c.b0, c.b1, 0xFF};
    EXPECT_EQ(CWalkMap::MaskByte(pixel), c.mask) << int(c.b0) << " " << int(c.b1);
  }
}

TEST_F(WalkMapTest, BuildsTheMaskPreparedForTheRotation) {
  // 3 x 2 pixels, each with its own planes.
  auto art = MakeUniformMap(3, 2, 1, 0);
  art->image.SetId(0x8000042);
  // Each pixel carries its own planes, so each mask byte identifies its pixel: 0x01 to 0x10 for
  // the first five pixels and 0x0B for the last.
  const uint8_t planes[2][3][2] = {{{0x80, 0x01}, {0x00, 0x08}, {0x00, 0x10}},
                                   {{0x00, 0x20}, {0x00, 0x40}, {0x85, 0x2B}}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(*art, x, y, planes[y][x][0], planes[y][x][1], 0);
  ASSERT_TRUE(art->map.BuildMask(1));
  const CBitmap* mask = art->map.GetMask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetId(), 0x8000042u);
  EXPECT_TRUE(mask->IsChanged());
  EXPECT_EQ(mask->GetRawPixels(), nullptr);  // dropped once prepared
  const CPixelBuffer* turned = mask->GetPrepared();
  ASSERT_NE(turned, nullptr);
  // Rotation 1: raw (x, y) lies at column height - 1 - y, row x.
  ASSERT_EQ(turned->GetWidth(), 2u);
  ASSERT_EQ(turned->GetHeight(), 3u);
  const uint8_t expected[2][3] = {{0x01, 0x02, 0x04}, {0x08, 0x10, 0x0B}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(turned->GetRow(x)[1 - y], expected[y][x]) << x << "," << y;

  // Building again replaces the mask.
  ASSERT_TRUE(art->map.BuildMask(0));
  EXPECT_NE(art->map.GetMask()->GetPrepared(), nullptr);
  EXPECT_EQ(art->map.GetMask()->GetPrepared()->GetRow(1)[2], 0x0B);
}

TEST_F(WalkMapTest, AnImageThatIsNotTwentyFourBitsIsNoWalkMap) {
  for (uint32_t bits : {8u, 16u, 32u}) {
    CBitmap image;
    // Every byte is 0xFF, so any read that got through would show a nonzero material.
    ASSERT_TRUE(image.Create(4, 4, bits, -1, MEMCAT_GFX));
    memset(image.GetRawPixels(), 0xFF, image.GetDataSize());
    CWalkMap map;
    EXPECT_FALSE(map.SetImage(&image)) << bits;
    EXPECT_EQ(map.GetImage(), nullptr);
    EXPECT_EQ(map.GetMaterial(1, 1), 0);
    EXPECT_FALSE(map.BuildMask(0));
  }
}

TEST_F(WalkMapTest, AnImageWhosePixelsDoNotCoverItsRowsIsNoWalkMap) {
  CBitmap image;
  ASSERT_TRUE(image.Create(4, 4, 24, -1, MEMCAT_GFX));
  // 16 bytes cannot hold four rows of four 3-byte pixels, so SetImage refuses the image.
  image.SetData(new uint8_t[16](), 16, true, true);
  CWalkMap map;
  EXPECT_FALSE(map.SetImage(&image));
  EXPECT_EQ(map.GetMaterial(3, 3), 0);

  CBitmap empty;
  EXPECT_FALSE(map.SetImage(&empty));
  EXPECT_FALSE(map.SetImage(nullptr));
}

TEST_F(WalkMapTest, BandsSpanTheWidthAndExcludeRightAndBottom) {
  auto art = MakeUniformMap(480, 200, 1, 0);
  CWalkMap& map = art->map;
  // The two rows may come in either order: 180 and 120 become top 120 and bottom 180. The band
  // spans x from 0 to width - 1.
  map.SetBand(2, 180, 120);
  const RECT& band = map.GetBand(2);
  EXPECT_EQ(band.left, 0);
  EXPECT_EQ(band.top, 120);
  EXPECT_EQ(band.right, 479);
  EXPECT_EQ(band.bottom, 180);
  EXPECT_EQ(map.GetBandFlags(10, 120), 0x04000000u);
  EXPECT_EQ(map.GetBandFlags(10, 180), 0u);
  // Right (479) and bottom (180) lie outside the band.
  EXPECT_EQ(map.GetBandFlags(479, 150), 0u);
  EXPECT_EQ(map.GetBandFlags(10, 119), 0u);

  map.SetBand(1, 100, 150);
  map.SetBand(5, 149, 160);
  // Row 149 lies in bands 1, 2 and 5, so their flags 0x02000000, 0x04000000 and 0x20000000 are
  // OR'd together.
  EXPECT_EQ(map.GetBandFlags(0, 149), 0x02000000u | 0x04000000u | 0x20000000u);
  EXPECT_EQ(map.GetBandFlags(0, 100), 0x02000000u);
  // Only bands 1 to 5 exist.
  map.SetBand(0, 0, 200);
  map.SetBand(6, 0, 200);
  EXPECT_EQ(map.GetBandFlags(0, 10), 0u);
}

}  // namespace
