#include "platform/PixelFormat.h"

namespace platform_internal {

namespace {

inline void Widen(const uint16_t* from, uint32_t* to, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint16_t p = from[i];
    to[i] = uint32_t(Red8(p)) << 16 | uint32_t(Green8(p)) << 8 | Blue8(p);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// A frame is widened every time it is shown: twice the pixels a step where
// the processor has the wider vectors.
__attribute__((target("avx2"), flatten)) void WidenWide(const uint16_t* from, uint32_t* to,
                                                        size_t count) {
  Widen(from, to, count);
}
bool HasWideVectors() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}
const bool g_wideVectors = HasWideVectors();
#endif

}  // namespace

void Rgb565ToXrgb(const uint16_t* from, uint32_t* to, size_t count) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (g_wideVectors) {
    WidenWide(from, to, count);
    return;
  }
#endif
  Widen(from, to, count);
}

}  // namespace platform_internal
