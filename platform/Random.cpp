#include "platform/Random.h"

#include <atomic>

namespace {
std::atomic<uint32_t> g_state{4711};
}

// The compare-exchange loop lets concurrent callers each advance the state exactly once.
int Random() {
  uint32_t x = g_state.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    next = x * 214013u + 2531011u;
  } while (!g_state.compare_exchange_weak(x, next, std::memory_order_relaxed));
  // Bits 16..30 of the new state, giving 0..32767.
  return static_cast<int>((next >> 16) & 0x7FFF);
}

void SeedRandom(uint32_t seed) { g_state.store(seed, std::memory_order_relaxed); }
