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

// The characters, by where they stand; the first opens the scene, the late
// one comes in during it, the voice has no picture of its own.
constexpr uint32_t kFirst = 0x1004A1;
constexpr uint32_t kLeft = 0x1004A2;
constexpr uint32_t kFarLeft = 0x1004A3;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kCentreLeft = 0x1004A5;
constexpr uint32_t kRight = 0x1004A6;
constexpr uint32_t kBackLeft = 0x1004A7;
constexpr uint32_t kCentreRight = 0x1004A8;
constexpr uint32_t kCentre = 0x1004A9;
constexpr uint32_t kLate = 0x1004AA;

}  // namespace room2000B
