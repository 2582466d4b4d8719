#pragma once
// The RGB565 colours of an 8-bit image (16-bit little-endian entries in the
// data block), with one mark colour that is fixed by its first setting.
#include <cstdint>

#include "resources/Resource.h"

class CPalette : public CResource {
 public:
  CPalette() : CResource(RES_DATA, SUB_PALETTE) {}

  uint32_t GetCount() const { return GetDataSize() / 2; }
  // The entry at index; 0 without data or past the end.
  uint16_t GetEntry(uint32_t index) const;
  // Stores one entry; an index past the end, or a palette without data, is
  // left alone.
  void SetEntry(uint32_t index, uint16_t colour);
  // The first entry equal to colour; 0 when none matches or without data.
  uint32_t IndexOf(uint16_t colour) const;

  // Only the first call has an effect; it answers 1 then and 0 afterwards.
  int SetMarkColour(uint32_t colour);
  uint32_t GetMarkColour() const { return m_markColour; }
  int GetMarkIndex() const { return m_markIndex; }
  bool IsMarkSet() const { return m_markSet != 0; }

 private:
  uint32_t m_markColour = 0;
  int m_markIndex = 0;
  int m_markSet = 0;
};
