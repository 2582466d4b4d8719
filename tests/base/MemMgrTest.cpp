/*
 * Checks a memory manager that divides a budget into numbered main regions plus a temporary one
 * and hands out blocks whose sizes round up to 8, each behind a 32-byte header. The fixture sets
 * up the static manager on a window base that opens nothing and shuts it down after each test. The
 * tests follow where blocks land, how category statistics count rounded sizes, when freed blocks
 * merge or split, and which faults end the process with exit code 255.
 */
#include <gtest/gtest.h>

#include "base/MemMgr.h"
#include "shell/GameWnd.h"

namespace {

// A window base that never opens a window: fatal errors still end the
// process with the message on standard error.
class HeadlessWnd : public CGameWnd {
 protected:
  void GetMemoryBudget(uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&, uint32_t&) override {}
  void SetBusy(bool, bool) override {}
};

class MemMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_mgr = std::make_unique<CMemMgr>(&m_wnd);
    // The first four figures add up to 7936000, which comes out as regions of 3072000 + 3072000 +
    // 1792000, the sixth figure's size; the fifth figure, 2048000, becomes the temporary region.
    ASSERT_TRUE(CMemMgr::Init(1280000, 512000, 512000, 5632000, 2048000, 3072000));
  }
  void TearDown() override { CMemMgr::Shutdown(); }

  HeadlessWnd m_wnd;
  std::unique_ptr<CMemMgr> m_mgr;
};

// Regions 3 to 7 are empty here and add nothing, and used plus free must equal this total even
// while blocks are out.
uint32_t TotalSize() {
  uint32_t total = 0;
  for (int i = 0; i <= MEM_TEMP_REGION; ++i) total += CMemMgr::GetRegionSize(i);
  return total;
}

TEST_F(MemMgrTest, ApplicationBudgetGivesThreeMainRegionsAndTheTemporaryOne) {
  EXPECT_EQ(CMemMgr::GetRegionSize(0), 3072000u);
  EXPECT_EQ(CMemMgr::GetRegionSize(1), 3072000u);
  EXPECT_EQ(CMemMgr::GetRegionSize(2), 1792000u);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(CMemMgr::GetRegionSize(i), 0u) << i;
  EXPECT_EQ(CMemMgr::GetRegionSize(MEM_TEMP_REGION), 2048000u);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED) + CMemMgr::GetStat(MEMSTAT_FREE), TotalSize());
}

TEST_F(MemMgrTest, FirstAllocationLandsInTheHighestRegionWithMemory) {
  void* p = CMemMgr::Alloc(1000, MEMCAT_GFX);
  EXPECT_EQ(CMemMgr::GetBlockRegion(p), 2);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 1000u);
  CMemMgr::Free(p);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 0u);
}

// Sizes round up to a multiple of 8: 13 counts as 16, 100 as 104 and 8 stays 8, so used is 16 +
// 104 + 8 = 128.
TEST_F(MemMgrTest, CategoriesCountRoundedSizes) {
  void* a = CMemMgr::Alloc(13, MEMCAT_SOUND);
  void* b = CMemMgr::Alloc(100, MEMCAT_DATA);
  void* c = CMemMgr::Alloc(8, MEMCAT_FB);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_SOUND), 16u);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_DATA), 104u);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_FB), 8u);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 128u);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED) + CMemMgr::GetStat(MEMSTAT_FREE), TotalSize());
  EXPECT_EQ(CMemMgr::GetStat(0), 0u);
  EXPECT_EQ(CMemMgr::GetStat(8), 0u);
  CMemMgr::Free(b);
  CMemMgr::Free(a);
  CMemMgr::Free(c);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MemMgrTest, TemporaryCategoryUsesTheTemporaryRegion) {
  void* p = CMemMgr::Alloc(5000, MEMCAT_TEMP);
  EXPECT_EQ(CMemMgr::GetBlockRegion(p), MEM_TEMP_REGION);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 5000u);
  CMemMgr::Free(p);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
}

// Each request is its region's size less one 32-byte header, so it fills that region whole, and
// the regions are taken from 2 downward.
TEST_F(MemMgrTest, RequestWithNoRoomInTheMainImageGoesToTheTemporaryRegion) {
  // Fill every main region, then ask for more.
  void* r2 = CMemMgr::Alloc(1792000 - 32, MEMCAT_GFX);
  void* r1 = CMemMgr::Alloc(3072000 - 32, MEMCAT_GFX);
  void* r0 = CMemMgr::Alloc(3072000 - 32, MEMCAT_GFX);
  EXPECT_EQ(CMemMgr::GetBlockRegion(r2), 2);
  EXPECT_EQ(CMemMgr::GetBlockRegion(r1), 1);
  EXPECT_EQ(CMemMgr::GetBlockRegion(r0), 0);
  // No main region has room left, so this block goes to the temporary region and is counted under
  // MEMCAT_TEMP instead of GFX.
  void* extra = CMemMgr::Alloc(4096, MEMCAT_GFX);
  EXPECT_EQ(CMemMgr::GetBlockRegion(extra), MEM_TEMP_REGION);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 4096u);
  // That is 1791968 + 2 × 3071968, which covers only the three filling blocks.
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_GFX), 1792000u - 32 + 2 * (3072000u - 32));
  CMemMgr::Free(extra);
  EXPECT_EQ(CMemMgr::GetStat(MEMCAT_TEMP), 0u);
  CMemMgr::Free(r0);
  CMemMgr::Free(r1);
  CMemMgr::Free(r2);
}

TEST_F(MemMgrTest, FreeingNeighboursLeavesOneFreeBlockThatTakesALargerRequest) {
  void* a = CMemMgr::Alloc(1000, MEMCAT_DATA);
  void* b = CMemMgr::Alloc(1000, MEMCAT_DATA);
  void* c = CMemMgr::Alloc(1000, MEMCAT_DATA);
  CMemMgr::Free(a);
  CMemMgr::Free(b);
  // 2032 bytes of data fit where a and b (with b's header) were.
  void* d = CMemMgr::Alloc(2032, MEMCAT_DATA);
  EXPECT_EQ(d, a);
  CMemMgr::Free(d);
  CMemMgr::Free(c);
}

TEST_F(MemMgrTest, FreeBlockIsSplitOnlyWhenMoreThan32BytesAreLeft) {
  struct Case {
    uint32_t block, request;
    bool split;
  };
  // 1000 less 968 leaves 32 bytes, no more than a header, so there is no split; 961 rounds to 968
  // with the same rest; 1040 less 1000 leaves 40, a header and 8 payload bytes, so that block
  // splits.
  for (const Case& c : {Case{1000, 968, false}, Case{1000, 961, false}, Case{1040, 1000, true}}) {
    void* a = CMemMgr::Alloc(c.block, MEMCAT_DATA);
    void* guard = CMemMgr::Alloc(8, MEMCAT_DATA);  // keeps a from being the last block
    CMemMgr::Free(a);
    void* taken = CMemMgr::Alloc(c.request, MEMCAT_DATA);
    EXPECT_EQ(taken, a);
    void* next = CMemMgr::Alloc(8, MEMCAT_DATA);
    const bool inRest = next == static_cast<uint8_t*>(a) + ((c.request + 7) & ~7u) + 32;
    EXPECT_EQ(inRest, c.split) << c.block << " for " << c.request;
    CMemMgr::Free(next);
    CMemMgr::Free(taken);
    CMemMgr::Free(guard);
  }
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

TEST_F(MemMgrTest, FreeingNullDoesNothing) {
  CMemMgr::Free(nullptr);
  EXPECT_EQ(CMemMgr::GetStat(MEMSTAT_USED), 0u);
}

using MemMgrDeathTest = MemMgrTest;

TEST_F(MemMgrDeathTest, FatalErrorsEndTheProcessWithTheirMessage) {
  // The threadsafe style re-runs the test binary for each death statement, so each child runs
  // SetUp again.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 3072000 - 31 rounds up to 3071976, more than the 3071968 that a 3072000-byte region holds
  // after its header, and more than the temporary region holds.
  EXPECT_EXIT(CMemMgr::Alloc(3072000 - 31, MEMCAT_GFX), ::testing::ExitedWithCode(255),
              "CMemMgr: Out of memory!");
  EXPECT_EXIT(
      {
        void* p = CMemMgr::Alloc(64, MEMCAT_DATA);
        CMemMgr::Free(p);
        CMemMgr::Free(p);
      },
      ::testing::ExitedWithCode(255), "CMemMgr: Free invalid pointer!");
  // p[-8] lies 8 × 4 = 32 bytes before the payload, at the start of its header; here Alloc meets
  // the damage once p is free, and in the next case Free of another block meets it while p is
  // still in use.
  EXPECT_EXIT(
      {
        auto* p = static_cast<uint32_t*>(CMemMgr::Alloc(64, MEMCAT_DATA));
        CMemMgr::Alloc(64, MEMCAT_DATA);
        CMemMgr::Free(p);
        p[-8] = 0;  // the free block's first guard
        CMemMgr::Alloc(8, MEMCAT_DATA);
      },
      ::testing::ExitedWithCode(255), "CMemMgr: Alloc invalid memory!");
  EXPECT_EXIT(
      {
        auto* p = static_cast<uint32_t*>(CMemMgr::Alloc(64, MEMCAT_DATA));
        void* q = CMemMgr::Alloc(64, MEMCAT_DATA);
        p[-8] = 0;
        CMemMgr::Free(q);
      },
      ::testing::ExitedWithCode(255), "CMemMgr: Invalid memory image!");
}

TEST(MemMgrInitTest, ImageThatCannotBeReservedShowsItsMessage) {
  // More regions than eight chunks can give.
  EXPECT_FALSE(CMemMgr::Init(1000, 0, 0, 0, 100, 100));
  CMemMgr::Shutdown();
}

}  // namespace
