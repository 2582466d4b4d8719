#pragma once
// The game's memory image: all large buffers come from regions reserved once
// at start-up, handed out first-fit with a guarded 32-byte header per block
// and counted in five categories. Running out, or meeting a damaged header,
// is fatal; no caller ever receives a null block.
#include <cstdint>

// What the application installs to hear of a fatal error first (the memory
// manager's own, and those of base/FatalError.h): it may tear down its
// display and tell the player. The memory manager then shows the message
// itself and ends the process.
class CFatalErrorHandler {
 public:
  virtual void FatalError(const char16_t* text) = 0;

 protected:
  ~CFatalErrorHandler() = default;
};

enum MemCategory : uint32_t {
  MEMCAT_GFX = 1,
  MEMCAT_SOUND = 2,
  MEMCAT_DATA = 3,
  MEMCAT_FB = 4,
  MEMCAT_TEMP = 5,
};

// GetStat's two totals after the five category counters.
enum : int { MEMSTAT_USED = 6, MEMSTAT_FREE = 7 };

// Region numbers: 0 to 7 are the main image, 8 the temporary region.
constexpr int MEM_TEMP_REGION = 8;

class CMemMgr {
 public:
  // Records the handler that hears of fatal errors (none: null).
  explicit CMemMgr(CFatalErrorHandler* handler);
  virtual ~CMemMgr();

  static bool Init(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t temp, uint32_t chunk);
  static void* Alloc(uint32_t size, uint32_t category);
  static void Free(void* pointer);
  static uint32_t GetStat(int which);
  static int Shutdown();

  // Size of a region (0 when it has no memory) and the region a block lies
  // in (-1 when none): the memory layout, for tests.
  static uint32_t GetRegionSize(int region);
  static int GetBlockRegion(const void* pointer);
};
