#pragma once
// Room 0x80002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room80002 {

constexpr uint32_t kDoorOpen = 0x120001;
constexpr uint32_t kItemTaken = 0x120002;   // item 0xA01E1, animations 0x21201/0x21202 gone
constexpr uint32_t kApproached = 0x120005;  // 0x21207 has played its one time
constexpr uint32_t kDoorFree = 0x120006;    // the player may work the door

constexpr uint32_t kGiver = 0x21201;
constexpr uint32_t kGiverCopy = 0x21202;
constexpr uint32_t kOccasional = 0x21203;
constexpr uint32_t kDoor = 0x21204;
constexpr uint32_t kWorked = 0x21206;
constexpr uint32_t kOnApproach = 0x21207;
constexpr uint32_t kTimer = 0xF0001;
constexpr uint32_t kOccasionalSound = 0xD0201;

constexpr uint32_t kItem = 0xA01E1;
constexpr uint32_t kTrack = 0xC000D;

constexpr steps::Door kDoorStep{kDoor, kDoorOpen};

}  // namespace room80002
