/*
 * Backs sound resources with memory from the memory manager's sound category.
 */
#include "sound/SoundResource.h"

#include "base/MemMgr.h"

bool CSoundResource::Alloc(uint32_t size) {
  SetData(CMemMgr::Alloc(size, MEMCAT_SOUND), size, true, false);
  return true;
}
