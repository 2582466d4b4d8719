#include "platform/PixelFormat.h"

#include <bit>
#include <cstring>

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

// A whole frame goes through these on every dumped frame and every
// present: they move blocks of pixels through one load and one store each
// instead of a load and a store a pixel, which is what an instrumented
// (sanitizer) build pays for by the access.
void Rgb565ToRgb(const uint16_t* from, uint8_t* to, size_t count) {
  constexpr size_t kBlock = 8;
  size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    uint16_t in[kBlock];
    uint8_t out[kBlock * 3];
    std::memcpy(in, from + i, sizeof(in));
    for (size_t k = 0; k < kBlock; ++k) {
      out[k * 3 + 0] = Red8(in[k]);
      out[k * 3 + 1] = Green8(in[k]);
      out[k * 3 + 2] = Blue8(in[k]);
    }
    std::memcpy(to + i * 3, out, sizeof(out));
  }
  for (; i < count; ++i) {
    to[i * 3 + 0] = Red8(from[i]);
    to[i * 3 + 1] = Green8(from[i]);
    to[i * 3 + 2] = Blue8(from[i]);
  }
}

void ReversePixels(const uint16_t* from, uint16_t* to, size_t count) {
  constexpr size_t kBlock = 4;
  size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    // Four pixels from[-i-3] .. from[-i] turned end for end in one word
    // (the lowest pixel in the word's low bits).
    static_assert(std::endian::native == std::endian::little);
    uint64_t block;
    std::memcpy(&block, from - i - (kBlock - 1), sizeof(block));
    block = block >> 32 | block << 32;
    block = (block & 0xFFFF0000FFFF0000u) >> 16 | (block & 0x0000FFFF0000FFFFu) << 16;
    std::memcpy(to + i, &block, sizeof(block));
  }
  for (; i < count; ++i) to[i] = from[-std::ptrdiff_t(i)];
}

}  // namespace platform_internal
