#pragma once
// Room 0x20002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room20002 {

constexpr uint32_t kSceneDone = 0x70001;     // 0x2072D stands in for 0x20707
constexpr uint32_t kClipTaken = 0x70005;     // clip 0x20715, item 0xA00A2
constexpr uint32_t kClipRevealed = 0x70006;  // clip 0x20715 shown
constexpr uint32_t kLine7068Due = 0x70007;
constexpr uint32_t kHideGift = 0x70009;      // clip 0x2071B to be hidden
constexpr uint32_t kGiverListens = 0x7000A;  // 0x1000A5 listens on 0x20723, line 7101
constexpr uint32_t kGiverLeaves = 0x7000B;
constexpr uint32_t kOtherLeaves = 0x7000C;
constexpr uint32_t kOtherListens = 0x7000D;  // 0x1000A6 listens on 0x2072F, line 7080

constexpr uint32_t kSitter = 0x1000A4;
constexpr uint32_t kGiver = 0x1000A5;
constexpr uint32_t kOther = 0x1000A6;
constexpr uint32_t kTarget = 0x20707;
constexpr uint32_t kTargetDone = 0x2072D;
constexpr uint32_t kDoor = 0x20708;
constexpr uint32_t kPickUp = 0x20715;
constexpr uint32_t kPicture = 0x105A2;
constexpr uint32_t kShadow = 0x105A3;
constexpr uint32_t kSceneFirst = 0x2070C;
constexpr uint32_t kSceneSecond = 0x2070A;
constexpr uint32_t kSceneThird = 0x2070B;
constexpr uint32_t kSceneLast = 0x2070D;
constexpr uint32_t kTargetSound = 0xD00A1;
constexpr uint32_t kMiddleSound = 0xD00A2;
constexpr uint32_t kFirstSound = 0xD00A3;

constexpr uint32_t kSceneItem = 0xA0241;
constexpr uint32_t kRevealedItem = 0xA00A1;
constexpr uint32_t kPickUpItem = 0xA00A2;
constexpr uint32_t kPictureItem = 0xA00A3;

constexpr uint32_t kTrack = 0xC0003;

// The door room 0x20001 shares with this room.
constexpr steps::Door kDoorStep{kDoor, kDoor20001Open};

}  // namespace room20002
