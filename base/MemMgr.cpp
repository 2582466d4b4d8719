/*
 * Carves a few large malloc'd regions into blocks, each preceded by a guarded 32-byte header and
 * listed in its region's address-ordered vector. Init reserves up to eight main regions plus one
 * temporary region. Alloc tries the main regions from the highest index down, first-fit within
 * each, and falls back to the temporary region. Free finds the header just before the pointer,
 * checks it and merges neighbouring free blocks. Per-category byte counters and per-region used
 * counts change with every Alloc and Free; Init must run before either, and Shutdown releases
 * everything until the next Init.
 */
#include "base/MemMgr.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/FatalError.h"
#include "platform/MessageBox.h"

namespace {

// The header keeps its 32 bytes on 64-bit machines by storing the data and
// end positions as 32-bit offsets from the region's base.
struct BlockHeader {
  // Both guards hold kGuard; any header found without them counts as a damaged image and ends the
  // process.
  uint32_t guard1;
  uint32_t data;  // offset of the first data byte from the region's base
  uint32_t end;   // offset one past the block's last data byte
  // Index of the main region holding the block; temporary-region blocks store 0 and are found
  // through their category instead.
  uint32_t region;
  // 0 or 1; Free accepts only 1.
  uint32_t inUse;
  uint32_t category;
  uint32_t guard2;
  uint32_t spare;
};
static_assert(sizeof(BlockHeader) == 32);

struct Region {
  uint8_t* base = nullptr;
  uint32_t size = 0;
  uint32_t used = 0;
  // Created by Init and deleted by Shutdown; Alloc and Free dereference it without a check.
  std::vector<BlockHeader*>* blocks = nullptr;  // in address order
};

constexpr uint32_t kGuard = 0x12345678;
constexpr uint32_t kHeaderSize = 32;
constexpr int kMainRegions = 8;
// Index 8 (MEM_TEMP_REGION) is the temporary region, after the eight main ones.
constexpr int kRegionCount = 9;

CFatalErrorHandler* g_handler = nullptr;
Region g_regions[kRegionCount];
// Indexed by category 1 to 5; slot 0 stays unused.
uint32_t g_counters[6] = {};

// Example: 13 becomes 16, and 16 stays 16.
uint64_t RoundUp8(uint64_t v) { return (v + 7) & ~uint64_t(7); }

[[noreturn]] void Fatal(const char16_t* text) {
  if (g_handler != nullptr) g_handler->FatalError(text);
  MessageBox(nullptr, text, u"Fatal Error", MB_OK);
  ExitProcessNow(-1);
}

bool GuardsIntact(const BlockHeader* h) { return h->guard1 == kGuard && h->guard2 == kGuard; }

uint32_t Offset(const Region& region, const void* p) {
  return static_cast<uint32_t>(static_cast<const uint8_t*>(p) - region.base);
}

// Writes a fresh header at `offset` whose data follows it and spans `size`
// bytes (rounded up); the caller sets use and category.
BlockHeader* PlaceHeader(Region& region, uint64_t offset, uint64_t size) {
  auto* h = reinterpret_cast<BlockHeader*>(region.base + offset);
  // Offsets passed here are multiples of 8, so data lands exactly 32 bytes after the header, which
  // is how Free finds it. Example: offset 0 with size 10 gives data 32 and end 48.
  const uint64_t data = RoundUp8(offset + kHeaderSize);
  h->guard1 = kGuard;
  h->data = static_cast<uint32_t>(data);
  h->end = static_cast<uint32_t>(RoundUp8(data + size));
  h->region = 0;
  h->inUse = 0;
  h->category = 0;
  h->guard2 = kGuard;
  h->spare = 0;
  return h;
}

void FreeImage() {
  for (Region& r : g_regions) {
    std::free(r.base);
    r.base = nullptr;
    r.size = 0;
  }
}

// Splits total into pieces of at most chunk bytes, one per region. Example: 20 MB with an 8 MB
// chunk gives 8, 8 and 4 MB in regions 0 to 2. Fails on a failed malloc or when more than
// maxRegions pieces are needed, so the temporary region's single slot needs temp no larger than
// chunk; a zero total also fails.
bool AllocImage(Region* regions, uint64_t total, uint32_t chunk, int maxRegions) {
  if (regions == nullptr || total == 0 || chunk == 0) return false;
  uint64_t reserved = 0;
  uint64_t piece = std::min<uint64_t>(total, chunk);
  for (int i = 0; i < maxRegions; ++i) {
    // malloc aligns to at least 8 bytes, as the block layout needs.
    void* memory = std::malloc(RoundUp8(piece) + 8);
    if (memory == nullptr) return false;
    regions[i].base = static_cast<uint8_t*>(memory);
    regions[i].size = static_cast<uint32_t>(piece);
    reserved += piece;
    if (reserved == total) return true;
    piece = total - reserved >= chunk ? chunk : total - reserved;
  }
  return false;
}

// Rescans from the start after every merge until no free block is followed by another free one; a
// merge only widens the first block's end, leaving used counts alone.
void Coalesce(Region& region) {
  std::vector<BlockHeader*>& blocks = *region.blocks;
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (!GuardsIntact(blocks[i])) Fatal(u"CMemMgr: Invalid memory image!");
      if (i + 1 < blocks.size() && blocks[i]->inUse == 0) {
        if (!GuardsIntact(blocks[i + 1])) Fatal(u"CMemMgr: Invalid memory image!");
        if (blocks[i + 1]->inUse == 0) {
          blocks[i]->end = blocks[i + 1]->end;
          blocks.erase(blocks.begin() + ptrdiff_t(i) + 1);
          merged = true;
          break;
        }
      }
    }
  }
}

void TakeBlock(BlockHeader* h, uint64_t size) {
  h->guard1 = kGuard;
  h->guard2 = kGuard;
  h->inUse = 1;
  // Trims or grows the block to the request rounded to 8; bytes between the new end and the next
  // header come back only when this block later merges with a free successor.
  h->end = static_cast<uint32_t>(RoundUp8(h->data + size));
}

// An empty region gets its first block at offset 0; otherwise the first free block big enough is
// taken; failing that, a block is appended after an in-use last block, or a free last block is
// resized in place. Returns null when the region cannot fit size plus a header.
BlockHeader* AllocInRegion(Region& region, uint64_t size) {
  std::vector<BlockHeader*>& blocks = *region.blocks;
  if (blocks.empty()) {
    if (region.size < kHeaderSize + size) return nullptr;
    BlockHeader* h = PlaceHeader(region, 0, size);
    h->inUse = 1;
    if (h->end > region.size) return nullptr;
    blocks.push_back(h);
    region.used = h->end - h->data;
    return h;
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    BlockHeader* h = blocks[i];
    if (!GuardsIntact(h)) Fatal(u"CMemMgr: Alloc invalid memory!");
    if (h->inUse != 0 || h->end - h->data < size) continue;
    const uint32_t oldEnd = h->end;
    // Splits only when the leftover exceeds a header and this is not the last block. Example: a
    // free block with data 64 and end 264 asked for 100 bytes gets a free remainder header at 168
    // whose data runs from 200 to 264, and is itself trimmed to end 168.
    if (h->end - h->data - size > kHeaderSize && i + 1 < blocks.size()) {
      BlockHeader* rest = PlaceHeader(region, RoundUp8(h->data + size), 0);
      rest->end = oldEnd;
      blocks.insert(blocks.begin() + ptrdiff_t(i) + 1, rest);
    }
    TakeBlock(h, size);
    Coalesce(region);
    region.used += h->end - h->data;
    return h;
  }
  BlockHeader* last = blocks.back();
  if (!GuardsIntact(last)) Fatal(u"CMemMgr: Alloc invalid memory!");
  if (last->inUse != 0) {
    if (uint64_t(region.size) - last->end < kHeaderSize + size) return nullptr;
    BlockHeader* h = PlaceHeader(region, last->end, size);
    if (h->end > region.size) return nullptr;
    h->inUse = 1;
    blocks.push_back(h);
    region.used += h->end - h->data;
    return h;
  }
  // A free last block may reach past its old end up to the region's end, since nothing follows it.
  if (uint64_t(region.size) - Offset(region, last) < kHeaderSize + size) return nullptr;
  if (RoundUp8(last->data + size) > region.size) return nullptr;
  TakeBlock(last, size);
  region.used += last->end - last->data;
  return last;
}

}  // namespace

void ReportFatalError(const char16_t* text) { Fatal(text); }

CMemMgr::CMemMgr(CFatalErrorHandler* handler) { g_handler = handler; }

CMemMgr::~CMemMgr() {
  // A fatal error after the handler is gone reaches no dead object.
  g_handler = nullptr;
}

bool CMemMgr::Init(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t temp, uint32_t chunk) {
  for (Region& r : g_regions) {
    r.base = nullptr;
    r.size = 0;
    r.used = 0;
    delete r.blocks;
    r.blocks = new std::vector<BlockHeader*>;
  }
  const uint64_t total = uint64_t(a) + b + c + d;
  bool ok = AllocImage(g_regions, total, chunk, kMainRegions);
  if (ok) ok = AllocImage(&g_regions[MEM_TEMP_REGION], temp, chunk, 1);
  if (!ok) {
    FreeImage();
    MessageBox(nullptr,
               u"Could not allocate all the memory needed for this application. Please close all "
               u"open programs and restart the game. For more information visit our FAQ forum at "
               u"the game's support site!",
               u"Not enough usable memory", MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

void* CMemMgr::Alloc(uint32_t size, uint32_t category) {
  BlockHeader* block = nullptr;
  int index = 0;
  if (category != MEMCAT_TEMP) {
    // The first region that yields a block wins; regions with no memory or smaller than size are
    // skipped.
    for (int i = kMainRegions - 1; i >= 0 && block == nullptr; --i) {
      Region& r = g_regions[i];
      if (r.base == nullptr || r.size < size) continue;
      block = AllocInRegion(r, size);
      index = i;
    }
  }
  // The block is relabelled MEMCAT_TEMP so that Free and GetStat look in the temporary region.
  if (block == nullptr) {
    category = MEMCAT_TEMP;
    index = 0;
    Region& r = g_regions[MEM_TEMP_REGION];
    if (r.base != nullptr && r.size >= size) block = AllocInRegion(r, size);
  }
  if (block == nullptr) Fatal(u"CMemMgr: Out of memory!");
  block->region = static_cast<uint32_t>(index);
  block->category = category;
  // Counts the rounded span, so a 10-byte request adds 16.
  g_counters[category] += block->end - block->data;
  const Region& r = category == MEMCAT_TEMP ? g_regions[MEM_TEMP_REGION] : g_regions[index];
  return r.base + block->data;
}

void CMemMgr::Free(void* pointer) {
  // Freeing nothing is harmless.
  if (pointer == nullptr) return;
  auto* h = reinterpret_cast<BlockHeader*>(static_cast<uint8_t*>(pointer) - kHeaderSize);
  // A block not in use is rejected, so freeing the same pointer twice is fatal.
  if (!GuardsIntact(h) || h->inUse != 1 || h->region >= uint32_t(kMainRegions) ||
      h->category < MEMCAT_GFX || h->category > MEMCAT_TEMP) {
    Fatal(u"CMemMgr: Free invalid pointer!");
  }
  Region& r = h->category == MEMCAT_TEMP ? g_regions[MEM_TEMP_REGION] : g_regions[h->region];
  // A header that passes the field checks is still rejected unless the pointer is exactly its
  // region's base plus the recorded data offset.
  if (r.base == nullptr || static_cast<uint8_t*>(pointer) != r.base + h->data) {
    Fatal(u"CMemMgr: Free invalid pointer!");
  }
  h->inUse = 0;
  const uint32_t bytes = h->end - h->data;
  g_counters[h->category] -= bytes;
  r.used -= bytes;
  // Joins this block with a free successor, and a free predecessor with it.
  Coalesce(r);
}

uint32_t CMemMgr::GetStat(int which) {
  // 1 to 5 return that category's bytes; 6 and 7 sum used and unused bytes over all nine regions,
  // with headers not counted as used; any other value gives 0.
  if (which >= int(MEMCAT_GFX) && which <= int(MEMCAT_TEMP)) return g_counters[which];
  uint32_t used = 0, free = 0;
  for (const Region& r : g_regions) {
    used += r.used;
    free += r.size - r.used;
  }
  if (which == MEMSTAT_USED) return used;
  if (which == MEMSTAT_FREE) return free;
  return 0;
}

// Init must run again before any further Alloc or Free, because the block lists are gone.
int CMemMgr::Shutdown() {
  FreeImage();
  for (Region& r : g_regions) {
    delete r.blocks;
    r.blocks = nullptr;
    r.used = 0;
  }
  return 1;
}

uint32_t CMemMgr::GetRegionSize(int region) {
  return region >= 0 && region < kRegionCount ? g_regions[region].size : 0;
}

// Covers the temporary region too, unlike the region field in a block header.
int CMemMgr::GetBlockRegion(const void* pointer) {
  const auto* p = static_cast<const uint8_t*>(pointer);
  for (int i = 0; i < kRegionCount; ++i) {
    const Region& r = g_regions[i];
    if (r.base != nullptr && p >= r.base && p < r.base + r.size) return i;
  }
  return -1;
}
