#pragma once
// Most rooms number their clips, pictures and sounds after the entries
// they come from (clip 0x21601 from entry 0x81601, picture 0x10761 from
// 0x40761, sound 0xD00C1 from 0x8000C1): such objects are made, in order,
// from their identifiers alone.
#include <cstdint>
#include <span>

class CScene;

namespace steps {

// The archive entry of a clip (0x2xxxx), picture (0x1xxxx) or sound
// (0xDxxxx) numbered after it: 0x8xxxx, 0x4xxxx or 0x80xxxx.
constexpr uint32_t OwnEntry(uint32_t objectId) {
  const uint32_t kind = objectId >> 16;
  const uint32_t number = objectId & 0xFFFF;
  if (kind == 0xD) return 0x800000 | number;
  return ((kind == 2 ? 8u : 4u) << 16) | number;
}
void AddOwnEntryObjects(CScene& scene, std::span<const uint32_t> ids);

}  // namespace steps
