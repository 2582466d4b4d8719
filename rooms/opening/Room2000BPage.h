#pragma once
// Room 0x2000B's own page of variables and the characters its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

namespace room2000B {

// The page: the opening started, and what the dialogue data raises.
constexpr uint32_t kOpeningStarted = 0x290002;
constexpr uint32_t kSceneEnds = 0x290003;
constexpr uint32_t kAskFirstTurned = 0x290004;
constexpr uint32_t kAskFirstBack = 0x290005;
constexpr uint32_t kAskBeforeThePairLeaves = 0x290006;
constexpr uint32_t kAskFirstGone = 0x290007;
constexpr uint32_t kAskThreeTurned = 0x290008;

// The characters.
constexpr uint32_t kGroupA1 = 0x1004A1;
constexpr uint32_t kGroupA2 = 0x1004A2;
constexpr uint32_t kGroupA3 = 0x1004A3;
constexpr uint32_t kGroupA4 = 0x1004A4;
constexpr uint32_t kGroupA5 = 0x1004A5;
constexpr uint32_t kGroupA6 = 0x1004A6;
constexpr uint32_t kGroupA7 = 0x1004A7;
constexpr uint32_t kGroupA8 = 0x1004A8;
constexpr uint32_t kGroupA9 = 0x1004A9;
constexpr uint32_t kGroupAA = 0x1004AA;

}  // namespace room2000B
