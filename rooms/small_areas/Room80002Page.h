#pragma once
// Room 0x80002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room80002 {

constexpr uint32_t kDoorOpen = 0x120001;
constexpr uint32_t kItemTaken = 0x120002;   // item 0xA01E1, animations 0x21201/0x21202 gone
constexpr uint32_t kApproached = 0x120005;  // 0x21207 has played its one time
constexpr uint32_t kDoorFree = 0x120006;    // the player may work the door
constexpr uint32_t kDeclaredOnly = 0x120004;

constexpr uint32_t kGiver = 0x21201;
constexpr uint32_t kGiverCopy = 0x21202;
constexpr uint32_t kOccasional = 0x21203;
constexpr uint32_t kDoor = 0x21204;
constexpr uint32_t kWorked = 0x21206;
constexpr uint32_t kOnApproach = 0x21207;
constexpr uint32_t kAmbient = 0x21205;
// The hotspots of the dialogue's gestures.
constexpr uint32_t kHighSpot = 0xE1102;
constexpr uint32_t kLowSpot = 0xE1105;
constexpr uint32_t kTimer = 0xF0001;
constexpr uint32_t kOccasionalSound = 0xD0201;
constexpr uint32_t kAmbientSound = 0xD0202;

constexpr uint32_t kItem = 0xA01E1;
constexpr uint32_t kTrack = kSmallAreasTrack;

constexpr steps::Door kDoorWithFlag{kDoor, kDoorOpen};

// The hero stops where he works the door and gestures at it.
void DoorGesture(CRoom& room);

}  // namespace room80002
