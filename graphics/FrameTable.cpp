/*
 * Reads frame rectangles and offsets out of the raw 28-byte records held as resource data, with
 * Record turning a frame number into a record pointer.
 */
#include "graphics/FrameTable.h"

#include <algorithm>
#include <cstdint>

#include "resources/Bytes.h"

const uint8_t* CFrameTable::Record(int n) const {
  const uint32_t count = GetFrameCount();
  if (n < 1 || count == 0 || GetData() == nullptr) return nullptr;
  // Numbers above the count give the last frame: with 3 frames, n = 7 reads record 3 at byte (3 -
  // 1) x 28 = 56.
  const uint32_t frame = std::min(static_cast<uint32_t>(n), count);
  return static_cast<const uint8_t*>(GetData()) + (frame - 1) * kRecordSize;
}

RECT CFrameTable::GetFrameRect(int n) const {
  RECT rect;
  if (const uint8_t* record = Record(n)) {
    // Bytes 0..3 are not read; the rectangle fills bytes 4..19 and the offset bytes 20..27.
    rect.left = ReadI32(record + 4);
    rect.top = ReadI32(record + 8);
    rect.right = ReadI32(record + 12);
    rect.bottom = ReadI32(record + 16);
  }
  return rect;
}

POINT CFrameTable::GetFrameOffset(int n) const {
  POINT offset;
  if (const uint8_t* record = Record(n)) {
    offset.x = ReadI32(record + 20);
    offset.y = ReadI32(record + 24);
  }
  return offset;
}

int32_t CFrameTable::GetMaxFrameWidth() const {
  // Widths are taken in 64 bits: the rectangles come from archive data.
  int64_t widest = 0;
  const uint32_t count = GetFrameCount();
  for (uint32_t n = 1; n <= count; ++n) {
    const RECT rect = GetFrameRect(static_cast<int>(n));
    widest = std::max<int64_t>(widest, static_cast<int64_t>(rect.right) - rect.left);
  }
  // Clamped so that a width from the data never wraps the int32 result.
  return static_cast<int32_t>(std::min<int64_t>(widest, INT32_MAX));
}
