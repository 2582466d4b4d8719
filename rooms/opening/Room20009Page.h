#pragma once
// Room 0x20009's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

namespace room20009 {

// The page.
constexpr uint32_t kDoorOpen = 0xE0001;
constexpr uint32_t kSequencePlayed = 0xE0002;
constexpr uint32_t kObjectTaken = 0xE0003;
// The four conditions that arm the one-time sequence.
constexpr uint32_t kCondition1 = 0xE0006;
constexpr uint32_t kCondition2 = 0xE0007;
constexpr uint32_t kCondition3 = 0xE0008;
constexpr uint32_t kCondition4 = 0xE0009;
constexpr uint32_t kSequenceArmed = 0xE000E;
constexpr uint32_t kIdleTwoRunning = 0xE0010;
constexpr uint32_t kIdleThreeRunning = 0xE0011;
constexpr uint32_t kCornerPlayed = 0xE0012;
constexpr uint32_t kCharacterBehind = 0xE0013;
constexpr uint32_t kCharacterInFront = 0xE0014;
constexpr uint32_t kDoorSoundPlayed = 0xE0016;
constexpr uint32_t kDoorBehind = 0xE0017;
constexpr uint32_t kDoorInFront = 0xE0018;

// Room 0x2000A's request of a scripted exit, which this room answers with
// its scripted arrival.
constexpr uint32_t kScriptedArrival = 0xF0006;

// Characters.
constexpr uint32_t kSequenceCharacter = 0x100181;
constexpr uint32_t kIdleCharacter = 0x100182;
constexpr uint32_t kCornerGroup = 0x100183;

// Objects.
constexpr uint32_t kDoor = 0x20E01;
constexpr uint32_t kObjectToTake = 0x20E1E;
constexpr uint32_t kPictureForItem = 0x10681;

}  // namespace room20009
