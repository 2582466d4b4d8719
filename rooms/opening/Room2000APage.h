#pragma once
// Room 0x2000A's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room2000A {

// The page.
constexpr uint32_t kPictureTaken = 0xF0001;  // picture 0x106A1, item 0xA01A2
constexpr uint32_t kItemTaken = 0xF0002;     // from picture 0x106A3, item 0xA01A3
constexpr uint32_t kTraded = 0xF0004;
constexpr uint32_t kSecondPlace = 0xF0005;  // the fourth character moved
// The exit the dialogue asks for; room 0x20009 clears it.
constexpr uint32_t kScriptedExit = 0xF0006;
constexpr uint32_t kMoveNow = 0xF0007;
constexpr uint32_t kAfterFirstPhase = 0xF000A;
constexpr uint32_t kFirstIdleRunning = 0xF000B;
constexpr uint32_t kSecondIdleRunning = 0xF000C;
// Raised by the dialogue: the third character's listen and mouth clips go.
constexpr uint32_t kHideMouths1 = 0xF000D;
constexpr uint32_t kHideMouths2 = 0xF000E;

// The four characters.
constexpr uint32_t kNpcA = 0x1001A1;
constexpr uint32_t kNpcB = 0x1001A4;
constexpr uint32_t kNpcC = 0x1001A2;
constexpr uint32_t kNpcD = 0x1001A3;

// Objects.
constexpr uint32_t kPictureToTake = 0x106A1;
constexpr uint32_t kPictureOfD = 0x106A2;
constexpr uint32_t kItemSource = 0x106A3;

}  // namespace room2000A
