#pragma once
// The frames of a multi-frame image: an array of 28-byte records (a word that
// is not read, the frame rectangle, the placement offset), numbered from 1.
#include <cstdint>

#include "platform/Types.h"
#include "resources/Resource.h"

class CFrameTable : public CResource {
 public:
  static constexpr uint32_t kRecordSize = 28;

  CFrameTable() : CResource(RES_DATA, SUB_FRAMETABLE) {}

  uint32_t GetFrameCount() const { return GetDataSize() / kRecordSize; }
  // Frame min(n, count); a frame number below 1 or a table without frames
  // gives the empty rectangle and a zero offset.
  RECT GetFrameRect(int n) const;
  POINT GetFrameOffset(int n) const;
  // The widest frame (right - left); 0 without frames.
  int32_t GetMaxFrameWidth() const;

 private:
  // The record of frame n, or null.
  const uint8_t* Record(int n) const;
};
