/*
 * Checks CResource's base state handling: fields cleared on construction, layer truncation, data
 * ownership on free and replace, and Clear.
 */
#include <gtest/gtest.h>

#include "resources/Resource.h"
#include "tests/resources/MemoryFixture.h"

namespace {

using ResourceTest = test::MemoryFixture;

TEST_F(ResourceTest, ConstructionStartsCleared) {
  const CResource plain;
  EXPECT_EQ(plain.GetType(), RES_NONE);
  EXPECT_EQ(plain.GetSubtype(), 0u);
  const CResource typed(RES_DATA, SUB_PALETTE);
  for (const CResource* r : {&plain, &typed}) {
    EXPECT_EQ(r->GetId(), 0u);
    EXPECT_EQ(r->m_nGroupId, 0u);
    EXPECT_EQ(r->GetLayer(), 0u);
    // A fresh resource is not marked changed; setters such as SetLayer and SetData set the mark.
    EXPECT_EQ(r->IsChanged(), 0u);
    EXPECT_EQ(r->GetData(), nullptr);
    EXPECT_EQ(r->GetDataSize(), 0u);
    EXPECT_FALSE(r->OwnsData());
  }
  EXPECT_EQ(typed.GetType(), RES_DATA);
  EXPECT_EQ(typed.GetSubtype(), SUB_PALETTE);
}

TEST_F(ResourceTest, SetLayerKeepsTheLowSixteenBitsAndMarksTheChange) {
  struct Case {
    uint32_t layer;
    uint16_t stored;
  };
  // Only the low 16 bits are kept: 0x12345 stores 0x2345 and 0x10000 stores 0, yet each call still
  // marks the resource changed.
  for (const Case& c : {Case{0x12345, 0x2345}, Case{0xFFFF, 0xFFFF}, Case{0x10000, 0}}) {
    CResource resource;
    resource.SetLayer(c.layer);
    EXPECT_EQ(resource.GetLayer(), c.stored) << std::hex << c.layer;
    EXPECT_EQ(resource.IsChanged(), 1u);
  }
}

// An owned block goes back where it came from, once; a borrowed one is never
// touched (the sanitizer build catches a free of the stack buffer below).
TEST_F(ResourceTest, DataBlocksAreFreedByTheirOwnershipRule) {
  uint8_t borrowed[16] = {};
  {
    CResource resource;
    // The third argument marks the block as owned and the fourth marks it as allocated with new,
    // which DataAllocatedWithNew reports.
    resource.SetData(CMemMgr::Alloc(64, MEMCAT_DATA), 64, true, false);
    EXPECT_EQ(resource.IsChanged(), 1u);
    EXPECT_EQ(CMemMgr::GetStat(MEMCAT_DATA), 64u);
    resource.FreeData();
    EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
    EXPECT_EQ(resource.GetData(), nullptr);
    EXPECT_EQ(resource.GetDataSize(), 64u) << "the size is kept";
    EXPECT_FALSE(resource.OwnsData());
    // A second free after the block is gone must do nothing, and the stat stays at zero.
    resource.FreeData();  // nothing left to free

    resource.SetData(borrowed, sizeof borrowed, false, false);
    // A borrowed block survives FreeData, and the pointer is kept.
    resource.FreeData();
    EXPECT_EQ(resource.GetData(), borrowed) << "a borrowed block stays";
    resource.SetData(new uint8_t[8], 8, true, true);  // replaces without freeing the borrowed
    EXPECT_TRUE(resource.DataAllocatedWithNew());
    resource.SetData(CMemMgr::Alloc(32, MEMCAT_GFX), 32, true, false);  // the new block is deleted
    EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 32u);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u) << "the destructor frees the owned block";
}

TEST_F(ResourceTest, ClearZeroesEveryField) {
  uint8_t borrowed[4] = {};
  CResource resource(RES_IMAGE, SUB_SPRITE_IMAGE);
  resource.SetId(0x40001);
  resource.m_nGroupId = 0x100001;
  resource.SetLayer(7);
  resource.SetData(borrowed, sizeof borrowed, false, false);
  // Clear also zeroes the type and subtype given at construction, and the data pointer and size,
  // here without freeing the borrowed buffer.
  resource.Clear();
  EXPECT_EQ(resource.GetId(), 0u);
  EXPECT_EQ(resource.m_nGroupId, 0u);
  EXPECT_EQ(resource.GetLayer(), 0u);
  EXPECT_EQ(resource.GetType(), 0u);
  EXPECT_EQ(resource.GetSubtype(), 0u);
  EXPECT_EQ(resource.IsChanged(), 0u);
  EXPECT_EQ(resource.GetData(), nullptr);
  EXPECT_EQ(resource.GetDataSize(), 0u);
}

}  // namespace
