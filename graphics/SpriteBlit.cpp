#include "graphics/SpriteBlit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Vec16 = uint16_t __attribute__((vector_size(16)));
// Mask bytes for 8 and 16 pixels.
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// d keeps its pixels where s holds the key and takes those of s elsewhere.
template <typename Vec>
inline void KeyedBlend(const Vec& s, Vec& d, const Vec& key) {
  const Vec keep = reinterpret_cast<Vec>(s == key);
  d = (d & keep) | (s & ~keep);
}

// A keyed copy of one unmirrored 16-bit row, several pixels per step: each
// destination pixel keeps its value where the source holds the key. Done
// twice a pixel comes out the same, so a row of at least a vector ends with
// one that overlaps the last instead of a pixel-wise tail; a shorter row
// takes narrower vectors where they fit.
template <typename Vec = Vec16>
void KeyedRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
  constexpr int kStep = int(sizeof(Vec) / 2);
  if (n < kStep) {
    if constexpr (kStep > 8) {
      KeyedRow<Vec16>(d, s, n, key);
    } else {
      for (int i = 0; i < n; ++i) {
        if (s[i] != key) d[i] = s[i];
      }
    }
    return;
  }
  const Vec k = Vec{} + key;
  auto step = [&](int i) {
    Vec sv, dv;
    std::memcpy(&sv, s + i, sizeof sv);
    std::memcpy(&dv, d + i, sizeof dv);
    KeyedBlend(sv, dv, k);
    std::memcpy(d + i, &dv, sizeof dv);
  };
  for (int i = 0; i + kStep < n; i += kStep) step(i);
  step(n - kStep);
}

// A plain copy of a row's pixels, a vector at a time; a row of at least a
// vector ends with one more that overlaps the last. Inline, it is quicker
// than the library's copy for sprite rows, whose call and dispatch cost
// more than the copying of a few hundred bytes.
template <typename Vec>
inline void CopySpan(uint16_t* d, const uint16_t* s, int n) {
  constexpr int kStep = int(sizeof(Vec) / 2);
  if (n < kStep) {
    std::memcpy(d, s, size_t(n) * 2);
    return;
  }
  Vec v;
  for (int i = 0; i + kStep < n; i += kStep) {
    std::memcpy(&v, s + i, sizeof v);
    std::memcpy(d + i, &v, sizeof v);
  }
  std::memcpy(&v, s + n - kStep, sizeof v);
  std::memcpy(d + n - kStep, &v, sizeof v);
}

// A row of a 16-bit source copied 1:1, a vector of pixels per step, with
// the source read forwards or backwards (mirrored), skipping key pixels when
// keyed and, with mask bytes, the pixels whose mask byte holds one of the
// layers. s is the source pixel of d[0]; backwards, d[i] takes s[-i]. Like
// the keyed row, it ends with an overlapping vector.
template <typename Vec, bool kKeyed, bool kBackwards>
void CopyRow(uint16_t* d, const uint16_t* s, int n, uint16_t key, const uint8_t* mask,
             uint8_t layers) {
  constexpr int kStep = int(sizeof(Vec) / 2);
  if (n < kStep) {
    if constexpr (kStep > 8) {
      CopyRow<Vec16, kKeyed, kBackwards>(d, s, n, key, mask, layers);
    } else {
      for (int i = 0; i < n; ++i) {
        const uint16_t v = kBackwards ? s[-i] : s[i];
        if ((kKeyed && v == key) || (mask != nullptr && (mask[i] & layers) != 0)) continue;
        d[i] = v;
      }
    }
    return;
  }
  using Bytes = std::conditional_t<kStep == 8, Bytes8, Bytes16>;
  const Vec k = Vec{} + key;
  const Vec l = Vec{} + layers;
  auto step = [&](int i) {
    Vec sv, dv;
    if constexpr (kBackwards) {
      std::memcpy(&sv, s - i - (kStep - 1), sizeof sv);
      if constexpr (kStep == 8) {
        sv = __builtin_shufflevector(sv, sv, 7, 6, 5, 4, 3, 2, 1, 0);
      } else {
        sv = __builtin_shufflevector(sv, sv, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
      }
    } else {
      std::memcpy(&sv, s + i, sizeof sv);
    }
    std::memcpy(&dv, d + i, sizeof dv);
    Vec keep = Vec{};
    if constexpr (kKeyed) keep = reinterpret_cast<Vec>(sv == k);
    if (mask != nullptr) {
      Bytes m;
      std::memcpy(&m, mask + i, sizeof m);
      keep |= reinterpret_cast<Vec>((__builtin_convertvector(m, Vec) & l) != 0);
    }
    dv = (dv & keep) | (sv & ~keep);
    std::memcpy(d + i, &dv, sizeof dv);
  };
  for (int i = 0; i + kStep < n; i += kStep) step(i);
  step(n - kStep);
}

// Whether any of n mask bytes holds one of the layers: the bytes ORed a
// vector at a time (the last vector overlapping the one before), one test at
// the end.
inline bool AnyLayer(const uint8_t* m, int n, uint8_t layers) {
  if (n < int(sizeof(Bytes16))) {
    uint8_t any = 0;
    for (int i = 0; i < n; ++i) any |= m[i];
    return (any & layers) != 0;
  }
  Bytes16 any{}, v;
  for (int i = 0; i + int(sizeof v) < n; i += int(sizeof v)) {
    std::memcpy(&v, m + i, sizeof v);
    any |= v;
  }
  std::memcpy(&v, m + n - int(sizeof v), sizeof v);
  any |= v;
  any &= layers;
  uint64_t halves[2];
  std::memcpy(halves, &any, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// A 1:1 copy of a 16-bit source, mirrored or not, keyed or not, masked or
// not: each row only over its span (where spans are known), and the mask
// only where the row lies over it.
template <typename Vec, bool kKeyed, bool kMasked>
void CopyRows(const SpriteBlitArgs& a, bool flipV, bool flipH) {
  const RECT s = a.srcRect;
  const int sw = s.right - s.left, sh = s.bottom - s.top;
  const uint16_t key = uint16_t(a.key);
  const ptrdiff_t dstStep = a.dstPitch & ~1;
  uint8_t* dstRow = a.dst + a.dstRect.top * dstStep + ptrdiff_t(a.dstRect.left) * 2;
  const BlitMask mask = a.mask;
  // The columns that lie over the mask.
  const int maskFrom = std::clamp(-mask.origin.x, 0, sw);
  const int maskTo = std::clamp(mask.width - mask.origin.x, maskFrom, sw);
  const RowSpan* const spans = kKeyed ? a.spans : nullptr;
  for (int j = 0; j < sh; ++j, dstRow += dstStep) {
    const int row = flipV ? s.bottom - 1 - j : s.top + j;
    const auto* srcRow = reinterpret_cast<const uint16_t*>(a.src + ptrdiff_t(row) * a.srcPitch);
    int lo = 0, hi = sw;
    // A solid span holds no key pixel: its pixels need no comparing.
    bool solid = false;
    if (spans != nullptr) {
      const RowSpan& span = spans[row];
      lo = std::max(0, flipH ? s.right - span.last : span.first - s.left);
      hi = std::min(sw, flipH ? s.right - span.first : span.last - s.left);
      solid = span.solid;
      // An empty span, or one outside the source rectangle: nothing to draw.
      if (lo >= hi) continue;
    }
    const uint8_t* maskRow = nullptr;
    if constexpr (kMasked) {
      const int my = mask.origin.y + j;
      if (mask.pixels != nullptr && my >= 0 && my < mask.height) {
        maskRow = mask.pixels + ptrdiff_t(my) * mask.pitch + mask.origin.x;
      }
    }
    const uint16_t* first = flipH ? srcRow + s.right - 1 : srcRow + s.left;
    auto* d = reinterpret_cast<uint16_t*>(dstRow);
    // Inlined: called up to three times a row, a call costs more than the
    // copy of a short piece.
    auto copy = [&](int from, int to, const uint8_t* m) __attribute__((always_inline)) {
      if (from >= to) return;
      if (flipH) {
        if (kKeyed && !solid) {
          CopyRow<Vec, kKeyed, true>(d + from, first - from, to - from, key, m, mask.layers);
        } else {
          CopyRow<Vec, false, true>(d + from, first - from, to - from, key, m, mask.layers);
        }
      } else if ((!kKeyed || solid) && m == nullptr) {
        CopySpan<Vec>(d + from, first + from, to - from);
      } else if (kKeyed && !solid) {
        CopyRow<Vec, kKeyed, false>(d + from, first + from, to - from, key, m, mask.layers);
      } else {
        CopyRow<Vec, false, false>(d + from, first + from, to - from, key, m, mask.layers);
      }
    };
    // Three pieces: before the mask, over it, after it; where the piece over
    // the mask hides nothing, the row is copied as if unmasked.
    const int over = std::clamp(maskFrom, lo, hi), after = std::clamp(maskTo, over, hi);
    if (maskRow == nullptr || !AnyLayer(maskRow + over, after - over, mask.layers)) {
      copy(lo, hi, nullptr);
      continue;
    }
    copy(lo, over, nullptr);
    copy(over, after, maskRow + over);
    copy(after, hi, nullptr);
  }
}

// The keyed copy of an unmirrored 16-bit source by its row spans: only the
// spans are visited, and solid ones are plain copies.
template <typename Vec>
inline void KeyedSpanRows(const SpriteBlitArgs& a, bool flipV) {
  // Copied out of the arguments: the row stores could otherwise alias them,
  // and every row would read them again.
  const int left = a.srcRect.left, right = a.srcRect.right;
  const int top = a.srcRect.top, bottom = a.srcRect.bottom;
  const RowSpan* const spans = a.spans;
  const uint16_t key = uint16_t(a.key);
  const ptrdiff_t dstStep = a.dstPitch & ~1;
  const ptrdiff_t srcStep = flipV ? -ptrdiff_t(a.srcPitch) : ptrdiff_t(a.srcPitch);
  const int rowDir = flipV ? -1 : 1;
  int row = flipV ? bottom - 1 : top;
  const uint8_t* const src = a.src;
  ptrdiff_t srcAt = ptrdiff_t(row) * a.srcPitch;  // an offset: it may step past the start
  uint8_t* dstRow = a.dst + a.dstRect.top * dstStep + ptrdiff_t(a.dstRect.left) * 2;
  for (int j = top; j < bottom; ++j, row += rowDir, srcAt += srcStep, dstRow += dstStep) {
    const RowSpan& span = spans[row];
    const int lo = left > span.first ? left : span.first;
    const int hi = right < span.last ? right : span.last;
    if (lo >= hi) continue;
    const auto* from = reinterpret_cast<const uint16_t*>(src + srcAt) + lo;
    auto* to = reinterpret_cast<uint16_t*>(dstRow) + (lo - left);
    if (span.solid) {
      CopySpan<Vec>(to, from, hi - lo);
    } else {
      KeyedRow<Vec>(to, from, hi - lo, key);
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Wider vectors where the processor has them.
using Vec16x16 = uint16_t __attribute__((vector_size(32)));
__attribute__((target("avx2"), flatten)) void KeyedSpanBlitWide(const SpriteBlitArgs& a,
                                                                bool flipV) {
  KeyedSpanRows<Vec16x16>(a, flipV);
}
template <bool kKeyed, bool kMasked>
__attribute__((target("avx2"), flatten)) void CopyRowsWide(const SpriteBlitArgs& a, bool flipV,
                                                           bool flipH) {
  CopyRows<Vec16x16, kKeyed, kMasked>(a, flipV, flipH);
}
bool HasWideVectors() {
  // Static initialisers may run before the run-time library's own probe.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}
bool g_wideVectors = HasWideVectors();
#endif

template <bool kKeyed, bool kMasked>
void CopyBlit(const SpriteBlitArgs& a, bool flipV, bool flipH) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (g_wideVectors) {
    CopyRowsWide<kKeyed, kMasked>(a, flipV, flipH);
    return;
  }
#endif
  CopyRows<Vec16, kKeyed, kMasked>(a, flipV, flipH);
}

void KeyedSpanBlit(const SpriteBlitArgs& a, bool flipV) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (g_wideVectors) {
    KeyedSpanBlitWide(a, flipV);
    return;
  }
#endif
  KeyedSpanRows<Vec16>(a, flipV);
}

template <bool kPal>
inline uint16_t SourcePixel(const uint8_t* row, int column, const uint16_t* palette) {
  if constexpr (kPal) {
    return palette[row[column]];
  } else {
    uint16_t v;
    std::memcpy(&v, row + ptrdiff_t(column) * 2, 2);
    return v;
  }
}

template <BlitWrite kWrite>
inline void Put(uint16_t* d, uint16_t v, uint16_t colour) {
  if constexpr (kWrite == BlitWrite::kCopy) {
    *d = v;
  } else if constexpr (kWrite == BlitWrite::kFill) {
    *d = colour;
  } else {
    *d = v == kMarkerColour ? colour : v;
  }
}

// A copy of one row sampled from the source: d[i] takes the pixel of
// column column(i). The pixels are gathered eight at a time into a vector
// and copied as a keyed row is, without a branch on the sprite's shape and
// without narrow stores read back wide.
template <bool kPal, bool kKeyed, typename Column>
inline void SampledRow(uint16_t* d, const uint8_t* srcRow, Column column, int n,
                       const uint16_t* palette, uint16_t key) {
  constexpr int kStep = 8;
  if (n < kStep) {
    for (int i = 0; i < n; ++i) {
      const uint16_t v = SourcePixel<kPal>(srcRow, column(i), palette);
      if (!kKeyed || v != key) d[i] = v;
    }
    return;
  }
  const Vec16 k = Vec16{} + key;
  auto step = [&](int i) {
    // Four pixels joined in a general register and the two halves moved
    // into the vector: eight pixels inserted one by one would queue on the
    // processor's few vector shuffle units, while the joins share the many
    // integer ones. The empty statement keeps the compiler from turning
    // the joins back into inserts.
    uint64_t halves[2];
    for (int h = 0; h < 2; ++h) {
      uint64_t v = 0;
      for (int l = 0; l < 4; ++l) {
        v |= uint64_t(SourcePixel<kPal>(srcRow, column(i + 4 * h + l), palette)) << (16 * l);
      }
      asm("" : "+r"(v));
      halves[h] = v;
    }
    Vec16 sv;
    std::memcpy(&sv, halves, sizeof sv);
    if constexpr (kKeyed) {
      Vec16 dv;
      std::memcpy(&dv, d + i, sizeof dv);
      KeyedBlend(sv, dv, k);
      sv = dv;
    }
    std::memcpy(d + i, &sv, sizeof sv);
  };
  // The last step overlaps the one before: the same pixels come out again.
  for (int i = 0; i + kStep < n; i += kStep) step(i);
  step(n - kStep);
}

// 16.16 step over `size` source pixels for n samples, so that the first and
// the last sample fall on the first and the last source pixel. A truncated
// step counted up from the first pixel can stop one pixel short of the last
// (10 pixels over 20 samples would end on pixel 8), so the step counted up
// is rounded up: its excess stays below one pixel and never reaches past
// the last. Counted down from the last pixel (mirrored rows), the truncated
// step ends exactly on the first and never before it.
inline int64_t ScaleStep(int size, int n, bool roundUp) {
  if (n < 2) return 0;
  const int64_t span = int64_t(size - 1) << 16;
  return (span + (roundUp ? n - 2 : 0)) / (n - 1);
}

template <bool kPal, bool kKeyed, bool kMasked, bool kScaled, BlitWrite kWrite>
void Blit(const SpriteBlitArgs& a) {
  const RECT& s = a.srcRect;
  const int sw = s.right - s.left;
  const int sh = s.bottom - s.top;
  const int dw = kScaled ? a.dstRect.right - a.dstRect.left : sw;
  const int dh = kScaled ? a.dstRect.bottom - a.dstRect.top : sh;
  if (a.dst == nullptr || a.src == nullptr || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (kPal && a.palette == nullptr) return;
  const bool flipV = (a.flips & BLIT_FLIP_V) != 0;
  const bool flipH = (a.flips & BLIT_FLIP_H) != 0;
  const uint16_t key = uint16_t(a.key);
  const ptrdiff_t dstStep = a.dstPitch & ~1;
  uint8_t* dstRow = a.dst + a.dstRect.top * dstStep + ptrdiff_t(a.dstRect.left) * 2;
  const ptrdiff_t rowDir = flipV ? -ptrdiff_t(a.srcPitch) : ptrdiff_t(a.srcPitch);
  const uint8_t* firstRow = a.src + ptrdiff_t(flipV ? s.bottom - 1 : s.top) * a.srcPitch;
  if constexpr (!kPal && !kScaled && kWrite == BlitWrite::kCopy) {
    if (kKeyed && !kMasked && !flipH && a.spans != nullptr) {
      KeyedSpanBlit(a, flipV);
    } else {
      CopyBlit<kKeyed, kMasked>(a, flipV, flipH);
    }
    return;
  }
  if constexpr (kPal && !kScaled && !kMasked && kWrite == BlitWrite::kCopy) {
    // Unscaled, the columns follow each other: no table to read them from.
    const int x0 = flipH ? s.right - 1 : s.left;
    for (int j = 0; j < sh; ++j, firstRow += rowDir, dstRow += dstStep) {
      auto* d = reinterpret_cast<uint16_t*>(dstRow);
      if (flipH) {
        SampledRow<true, kKeyed>(
            d, firstRow, [x0](int i) { return x0 - i; }, sw, a.palette, key);
      } else {
        SampledRow<true, kKeyed>(
            d, firstRow + x0, [](int i) { return i; }, sw, a.palette, key);
      }
    }
    return;
  }
  const int shift = kScaled ? 16 : 0;
  const int64_t xStep = kScaled ? ScaleStep(sw, dw, !flipH) : 1;
  const int64_t yStep = kScaled ? ScaleStep(sh, dh, true) : 1;
  const int64_t xStart = int64_t(flipH ? s.right - 1 : s.left) << shift;
  const int64_t xDir = flipH ? -xStep : xStep;
  // The source column of each destination column, found once for the draw
  // instead of stepped again on every row.
  constexpr int kStackColumns = 640;
  int32_t stackColumns[kStackColumns];
  std::vector<int32_t> heapColumns;
  int32_t* columns = stackColumns;
  if (dw > kStackColumns) {
    heapColumns.resize(size_t(dw));
    columns = heapColumns.data();
  }
  for (int i = 0; i < dw; ++i) columns[i] = int32_t((xStart + i * xDir) >> shift);
  const uint16_t* const palette = a.palette;
  const uint16_t colour = a.colour;
  int64_t yAcc = 0;
  for (int j = 0; j < dh; ++j, yAcc += yStep, dstRow += dstStep) {
    const uint8_t* srcRow = firstRow + rowDir * ptrdiff_t(yAcc >> shift);
    auto* d = reinterpret_cast<uint16_t*>(dstRow);
    if constexpr (!kMasked && kWrite == BlitWrite::kCopy) {
      SampledRow<kPal, kKeyed>(
          d, srcRow, [columns](int i) { return columns[i]; }, dw, palette, key);
      continue;
    }
    const uint8_t* maskRow = nullptr;
    if constexpr (kMasked) {
      const int my = a.mask.origin.y + j;
      if (a.mask.pixels != nullptr && my >= 0 && my < a.mask.height) {
        maskRow = a.mask.pixels + ptrdiff_t(my) * a.mask.pitch;
      }
    }
    for (int i = 0; i < dw; ++i) {
      if constexpr (kMasked) {
        const int mx = a.mask.origin.x + i;
        if (maskRow != nullptr && mx >= 0 && mx < a.mask.width &&
            (maskRow[mx] & a.mask.layers) != 0) {
          continue;
        }
      }
      const uint16_t v = SourcePixel<kPal>(srcRow, columns[i], palette);
      if (kKeyed && v == key) continue;
      Put<kWrite>(d + i, v, colour);
    }
  }
}

constexpr size_t KindIndex(const SpriteBlitKind& k) {
  return size_t(k.palette) | size_t(k.keyed) << 1 | size_t(k.masked) << 2 | size_t(k.scaled) << 3 |
         size_t(k.write) << 4;
}

template <size_t I>
constexpr SpriteBlitFn Member() {
  return &Blit<(I & 1) != 0, (I & 2) != 0, (I & 4) != 0, (I & 8) != 0, BlitWrite(I >> 4)>;
}

template <size_t... I>
constexpr std::array<SpriteBlitFn, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
  return {Member<I>()...};
}

constexpr auto kMembers = MakeTable(std::make_index_sequence<3 * 16>{});

}  // namespace

bool UseWideVectors(bool on) {
#if defined(__x86_64__) && defined(__GNUC__)
  const bool was = g_wideVectors;
  g_wideVectors = on && HasWideVectors();
  return was;
#else
  (void)on;
  return false;
#endif
}

SpriteBlitFn SelectSpriteBlit(const SpriteBlitKind& kind) { return kMembers[KindIndex(kind)]; }

std::vector<RowSpan> FindRowSpans(const uint8_t* pixels, int width, int height, int pitch,
                                  uint16_t key) {
  std::vector<RowSpan> spans;
  if (pixels == nullptr || width <= 0 || height <= 0) return spans;
  spans.resize(size_t(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(pixels + ptrdiff_t(y) * pitch);
    RowSpan& span = spans[size_t(y)];
    int first = 0, last = width;
    while (first < width && row[first] == key) ++first;
    while (last > first && row[last - 1] == key) --last;
    span.first = first;
    span.last = last;
    span.solid = std::find(row + first, row + last, key) == row + last;
  }
  return spans;
}
