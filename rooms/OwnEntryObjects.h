#pragma once
// Most rooms number their clips and pictures after the entries they come
// from (clip 0x21601 from entry 0x81601, picture 0x10761 from 0x40761):
// such objects are made, in order, from their identifiers alone.
#include <cstdint>
#include <span>

class CScene;

namespace steps {

// The archive entry of a clip (0x2xxxx) or picture (0x1xxxx) numbered after
// it: 0x8xxxx or 0x4xxxx.
uint32_t OwnEntry(uint32_t objectId);
void AddOwnEntryObjects(CScene& scene, std::span<const uint32_t> ids);

}  // namespace steps
