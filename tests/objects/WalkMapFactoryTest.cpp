/*
 * Writes an archive with one 24-bit bitmap entry, loads it through the fixture's manager and asks
 * the factory for an object made from that entry. The result must be a CWalkMap that reads the
 * bitmap's bytes and has a prepared mask keeping the entry's id.
 */
#include <gtest/gtest.h>

#include "graphics/Bitmap.h"
#include "objects/WalkMap.h"
#include "tests/resources/ArchiveFixture.h"

namespace {

class WalkMapFactoryTest : public test::ArchiveFixture {};

TEST_F(WalkMapFactoryTest, TheFactoryBuildsAWalkMapWithItsMaskFromAWalkMapEntry) {
  // 3 x 2 pixels: (2,1) carries depth 5, plane 0, material 3, planes 1 and
  // 3 and scale value 96.
  std::vector<uint8_t> pixels(tools::BitmapRowSize(3, 24) * 2, 0);
  // Row 1 starts one padded row in, and pixel 2 lies 3 * 2 = 6 bytes into that row.
  uint8_t* pixel = pixels.data() + tools::BitmapRowSize(3, 24) + 6;
  pixel[0] = 0x85;
  pixel[1] = 0x2B;
  pixel[2] = 0x60;
  tools::ArchiveWriter writer;
  writer.AddEntry(0x8000001, 0, {tools::BitmapPart(3, 2, 24, pixels)});
  Write("PW01", writer);
  ASSERT_TRUE(m_mgr.LoadAll(u"PW01"));

  auto* map = dynamic_cast<CWalkMap*>(m_mgr.CreateObject(0x8000001, 0x60001));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetId(), 0x60001u);
  EXPECT_EQ(map->GetWidth(), 3);
  EXPECT_EQ(map->GetMaterial(2, 1), 3);
  EXPECT_EQ(map->GetScaleValue(2, 1), 0x60);
  EXPECT_EQ(map->GetMaterial(1, 1), 0);
  ASSERT_NE(map->GetMask(), nullptr);
  EXPECT_EQ(map->GetMask()->GetId(), 0x8000001u);
  ASSERT_NE(map->GetMask()->GetPrepared(), nullptr);
  EXPECT_EQ(map->GetMask()->GetPrepared()->GetRow(1)[2], 0x0B);
}

}  // namespace
