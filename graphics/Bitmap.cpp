/*
 * Turns an image's raw pixels into a display-ready buffer and answers hit tests on it. Create
 * makes either the raw data block (rotation -1) or the prepared buffer (rotation 0-3). Prepare
 * calls Create with a rotation, then picks one of three pixel converters and one of four
 * rotations. Prepare needs the raw pixels already in the data block, and IsOpaque only tests
 * anything once Prepare has succeeded. The prepared buffer replaces m_bitsPerPixel with its own
 * depth, so later readers of the depth see the prepared format, not the stored one.
 */
#include "graphics/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/MemMgr.h"
#include "graphics/Palette.h"
#include "resources/Bytes.h"
#include "resources/MemoryFit.h"

namespace {

// Where raw pixel (x, y) of a width × height image lies in the buffer
// prepared for a rotation.
struct Place {
  uint32_t column;
  uint32_t row;
};

template <int Rotation>
Place Turn(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
  if constexpr (Rotation == 0) return {x, y};
  // Turns a quarter clockwise: on a 4 × 3 image, raw (0, 0) lands at column 2, row 0 of the
  // 3-column, 4-row buffer.
  if constexpr (Rotation == 1) return {height - 1 - y, x};
  if constexpr (Rotation == 2) return {width - 1 - x, height - 1 - y};
  // Turns a quarter the other way: on the same 4 × 3 image, raw (0, 0) lands at column 0, row 3.
  if constexpr (Rotation == 3) return {y, width - 1 - x};
}

// The runtime choice for IsOpaque; any rotation other than 1-3, including -1, maps pixels
// unturned.
Place TurnAny(int rotation, uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
  switch (rotation) {
    case 1: return Turn<1>(x, y, width, height);
    case 2: return Turn<2>(x, y, width, height);
    case 3: return Turn<3>(x, y, width, height);
    default: return Turn<0>(x, y, width, height);
  }
}

// What a converter writes for one raw pixel: the three members of each
// rotation differ only here. `kAsStored`: the raw pixels are already laid
// out as the prepared buffer holds them.
struct CopyIndex {
  using Out = uint8_t;
  static constexpr bool kAsStored = true;
  uint8_t operator()(const uint8_t* raw, uint32_t x) const { return raw[x]; }
};
struct CopyColour {
  using Out = uint16_t;
  // On a little-endian host the stored 16-bit pixels already match the buffer's words, so unturned
  // rows can be copied whole.
  static constexpr bool kAsStored = std::endian::native == std::endian::little;
  uint16_t operator()(const uint8_t* raw, uint32_t x) const { return ReadU16(raw + 2 * x); }
};
struct ExpandIndex {
  using Out = uint16_t;
  static constexpr bool kAsStored = false;
  const CPalette* palette;
  uint16_t operator()(const uint8_t* raw, uint32_t x) const {
    // Without a palette the index itself becomes the 16-bit colour.
    return palette != nullptr ? palette->GetEntry(raw[x]) : raw[x];
  }
};

template <int Rotation, typename Pixel>
void Convert(const uint8_t* raw, uint32_t stride, uint32_t width, uint32_t height,
             CPixelBuffer& out, Pixel pixel) {
  using Out = typename Pixel::Out;
  for (uint32_t y = 0; y < height; ++y) {
    // The row offset is computed in pointer width, so y × stride cannot wrap at 32 bits.
    const uint8_t* row = raw + static_cast<uintptr_t>(y) * stride;
    if constexpr (Rotation == 0 && Pixel::kAsStored) {
      // Neither turned nor converted: the row is copied whole.
      std::memcpy(out.GetRow(y), row, static_cast<size_t>(width) * sizeof(Out));
    } else {
      for (uint32_t x = 0; x < width; ++x) {
        const Place place = Turn<Rotation>(x, y, width, height);
        reinterpret_cast<Out*>(out.GetRow(place.row))[place.column] = pixel(row, x);
      }
    }
  }
}

// The family of twelve: three pixel kinds by four rotations.
template <typename Pixel>
bool ConvertTurned(int rotation, const uint8_t* raw, uint32_t stride, uint32_t width,
                   uint32_t height, CPixelBuffer* out, Pixel pixel) {
  // Fails on a missing or empty buffer and on any rotation outside 0-3.
  if (out == nullptr || out->GetPixels() == nullptr) return false;
  switch (rotation) {
    case 0: Convert<0>(raw, stride, width, height, *out, pixel); return true;
    case 1: Convert<1>(raw, stride, width, height, *out, pixel); return true;
    case 2: Convert<2>(raw, stride, width, height, *out, pixel); return true;
    case 3: Convert<3>(raw, stride, width, height, *out, pixel); return true;
    default: return false;
  }
}

}  // namespace

CBitmap::~CBitmap() { FreePixels(); }

void CBitmap::AttachPalette(CResource* palette) { SetPalette(static_cast<CPalette*>(palette)); }

uint32_t CBitmap::StrideFor(uint32_t width, uint32_t bits) {
  // Rounds the bit width up to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32 = 2
  // words, so 8 bytes; width 3 at 24 bits gives 12 bytes.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  return stride > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(stride);
}

bool CBitmap::Create(uint32_t width, uint32_t height, uint32_t bits, int rotation,
                     uint32_t category) {
  // The size is recorded even when nothing can be made.
  m_width = width;
  m_height = height;
  // A prepared buffer that cannot be made leaves the raw depth as it was.
  if (rotation >= 0) return CreatePrepared(bits, rotation);
  m_bitsPerPixel = static_cast<uint8_t>(bits);
  m_stride = StrideFor(width, bits);
  const uint64_t size = static_cast<uint64_t>(m_stride) * height;
  // A zero stride from StrideFor, an empty image or a size past 32 bits all fail here, before
  // anything is allocated.
  if (size == 0 || size > 0xFFFFFFFFu || !MemoryFits(size, category)) return false;
  void* block = CMemMgr::Alloc(static_cast<uint32_t>(size), category);
  SetData(block, static_cast<uint32_t>(size), true, false);
  return true;
}

bool CBitmap::CreatePrepared(uint32_t bits, int rotation) {
  // Only 8- and 16-bit buffers exist, so a 24-bit request fails.
  if (rotation > 3 || (bits != 8 && bits != 16)) return false;
  const bool turned = rotation == 1 || rotation == 3;
  const uint32_t columns = turned ? m_height : m_width;
  const uint32_t rows = turned ? m_width : m_height;
  const uint32_t pitch =
      bits == 8 ? CPixelBuffer8::PitchFor(columns) : CPixelBuffer16::PitchFor(columns);
  if (!MemoryFits(static_cast<uint64_t>(pitch) * rows, MEMCAT_FB)) return false;
  CPixelBuffer* buffer = nullptr;
  if (bits == 8) {
    buffer = new CPixelBuffer8(columns, rows);
  } else {
    buffer = new CPixelBuffer16(columns, rows);
  }
  if (buffer->GetPixels() == nullptr) {
    delete buffer;
    return false;
  }
  // The old buffer is released only after the new one has its pixels, so a failed allocation keeps
  // the previous state.
  delete m_pPrepared;
  m_pPrepared = buffer;
  m_bitsPerPixel = static_cast<uint8_t>(bits);
  m_preparedSize = buffer->GetPitch() * rows;
  m_preparedRotation = rotation;
  return true;
}

bool CBitmap::Prepare(int rotation, bool freeSource, bool expand8) {
  if (m_pPrepared != nullptr) return true;
  // Read before Create, because CreatePrepared overwrites m_bitsPerPixel with the prepared depth.
  const uint32_t rawBits = m_bitsPerPixel;
  // 8-bit indices stay 8-bit unless expand8 asks for colours; every other depth is prepared at 16
  // bits.
  const uint32_t preparedBits = rawBits == 8 && !expand8 ? 8 : 16;
  if (!Create(m_width, m_height, preparedBits, rotation, MEMCAT_FB)) return false;
  const auto* raw = static_cast<const uint8_t*>(GetData());
  // The raw pixels must cover every row the converter visits.
  if (raw == nullptr || GetDataSize() < static_cast<uint64_t>(m_stride) * m_height) return false;
  if (rawBits == 8 && preparedBits == 8) {
    ConvertTurned(rotation, raw, m_stride, m_width, m_height, m_pPrepared, CopyIndex{});
  } else if (rawBits == 8) {
    ConvertTurned(rotation, raw, m_stride, m_width, m_height, m_pPrepared, ExpandIndex{m_pPalette});
  } else if (rawBits == 16) {
    ConvertTurned(rotation, raw, m_stride, m_width, m_height, m_pPrepared, CopyColour{});
  } else {
    return false;
  }
  // Dropping the source leaves only the prepared copy; the guard at the top keeps a later Prepare
  // from needing it.
  if (freeSource) SetData(nullptr, 0, false, false);
  return true;
}

bool CBitmap::IsOpaque(int x, int y) const {
  if (m_pPrepared == nullptr || m_pPrepared->GetPixels() == nullptr || m_width == 0 ||
      m_height == 0) {
    return true;
  }
  // Clamped in 64 bits against the raw size: on a 4 × 3 image, (-1, 1 << 20) tests pixel (0, 2).
  const auto cx = static_cast<uint32_t>(std::clamp<int64_t>(x, 0, m_width - 1));
  const auto cy = static_cast<uint32_t>(std::clamp<int64_t>(y, 0, m_height - 1));
  const Place place = TurnAny(m_preparedRotation, cx, cy, m_width, m_height);
  const uint8_t* row = m_pPrepared->GetRow(place.row);
  // Only the low 16 bits of the key colour take part in the comparison.
  const uint16_t key = static_cast<uint16_t>(m_keyColour);
  if (m_bitsPerPixel == 8) {
    // An 8-bit buffer without palette data cannot be judged and counts as opaque.
    if (m_pPalette == nullptr || m_pPalette->GetData() == nullptr) return true;
    return m_pPalette->GetEntry(row[place.column]) != key;
  }
  return reinterpret_cast<const uint16_t*>(row)[place.column] != key;
}

void CBitmap::FreePixels() {
  FreeData();
  // Also run by the destructor, so both the raw block and the prepared copy go with the bitmap.
  delete m_pPrepared;
  m_pPrepared = nullptr;
  m_preparedSize = 0;
}
