#pragma once
// What every fuzz target needs: the memory image set up once, large enough
// that any size a part may declare (within the input's own limits) fits.
#include "base/MemMgr.h"

namespace fuzz {

inline void InitMemory() {
  static CMemMgr owner(nullptr);
  static const bool ready = CMemMgr::Init(32u << 20, 32u << 20, 0, 0, 32u << 20, 32u << 20);
  if (!ready) __builtin_trap();
}

}  // namespace fuzz
