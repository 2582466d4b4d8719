/*
 * Reads and writes a palette's entries in place, two bytes each through ReadU16 and WriteU16, and
 * records the mark colour together with its index.
 */
#include "graphics/Palette.h"

#include "resources/Bytes.h"

uint16_t CPalette::GetEntry(uint32_t index) const {
  const auto* entries = static_cast<const uint8_t*>(GetData());
  if (entries == nullptr || index >= GetCount()) return 0;
  return ReadU16(entries + index * 2);
}

void CPalette::SetEntry(uint32_t index, uint16_t colour) {
  auto* entries = static_cast<uint8_t*>(GetData());
  if (entries == nullptr || index >= GetCount()) return;
  // An unchanged entry returns early, so MarkChanged fires only on a real edit.
  if (ReadU16(entries + index * 2) == colour) return;
  WriteU16(entries + index * 2, colour);
  MarkChanged();
}

uint32_t CPalette::IndexOf(uint16_t colour) const {
  if (GetData() == nullptr) return 0;
  const uint32_t count = GetCount();
  for (uint32_t i = 0; i < count; ++i) {
    if (GetEntry(i) == colour) return i;
  }
  return 0;
}

int CPalette::SetMarkColour(uint32_t colour) {
  if (m_markSet != 0) return 0;
  // The colour is cut to 16 bits for the search, and a colour absent from the palette gets index
  // 0.
  m_markIndex = static_cast<int>(IndexOf(static_cast<uint16_t>(colour)));
  if (colour != m_markColour) MarkChanged();
  m_markColour = colour;
  m_markSet = 1;
  return 1;
}
