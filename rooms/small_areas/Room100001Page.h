#pragma once
// Room 0x100001's own page: the objects its tests name.
#include <cstdint>

namespace room100001 {

constexpr uint32_t kSpeaker = 0x100261;
constexpr uint32_t kSpeakerClip = 0x21401;
constexpr uint32_t kPassage = 0xE1302;

}  // namespace room100001
