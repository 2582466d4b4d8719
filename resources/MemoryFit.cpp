#include "resources/MemoryFit.h"

#include "base/MemMgr.h"

namespace {
// The block header and the rounding of the block to 8 bytes.
constexpr uint64_t kBlockOverhead = 32 + 7;
}  // namespace

bool MemoryFits(uint64_t size, uint32_t category) {
  const uint64_t need = size + kBlockOverhead;
  // Every category falls back to the temporary region.
  if (need <= CMemMgr::GetRegionSize(MEM_TEMP_REGION)) return true;
  if (category == MEMCAT_TEMP) return false;
  for (int region = 0; region < MEM_TEMP_REGION; ++region) {
    if (need <= CMemMgr::GetRegionSize(region)) return true;
  }
  return false;
}
