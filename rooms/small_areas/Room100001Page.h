#pragma once
// Room 0x100001's own page: the objects it names.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room100001 {

constexpr uint32_t kSpeaker = 0x100261;
constexpr uint32_t kSpeakerClip = 0x21401;
constexpr uint32_t kPassage = 0xE1302;
constexpr uint32_t kHum = 0xD0241;
constexpr uint32_t kTrack = kSmallAreasTrack;

}  // namespace room100001
