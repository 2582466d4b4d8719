#pragma once
// Room 0x20009's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/ClipSteps.h"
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
constexpr uint32_t kSequenceConditions[] = {kCondition1, kCondition2, kCondition3, kCondition4};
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
constexpr uint32_t kScriptedArrival = kRoom2000AScriptedExit;
// The story flags: item 0xA0081 used on the picture; line 14092 asks for
// line 14088; room 0x20006's line 11220 and this room's line 14158 spoken,
// which together open line 14180.
constexpr uint32_t kPictureUsed = StoryFlag04;
constexpr uint32_t kLine14088Asked = StoryFlag23;
constexpr uint32_t kHeardInTheHub = StoryFlag25;
constexpr uint32_t kHeardHere = StoryFlag26;

// The rooms it leads to.
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kBehindTheDoor = 0x2000A;
constexpr uint32_t kTravelMap = 0x10001;

// Characters.
constexpr uint32_t kSequenceCharacter = 0x100181;
constexpr uint32_t kIdleCharacter = 0x100182;
constexpr uint32_t kCornerGroup = 0x100183;

// The sequence character: its rest clip, its listen clip and the three
// steps of its one-time sequence.
constexpr uint32_t kSequenceRest = 0x20E0B;
constexpr uint32_t kSequenceListen = 0x20E22;
constexpr uint32_t kSequenceStep1 = 0x20E0C;
constexpr uint32_t kSequenceStep2 = 0x20E0F;
constexpr uint32_t kSequenceStep3 = 0x20E10;
// The idle character: its rest clip, the clips of its two hooked lines and
// the steps of its two idle sequences.
constexpr uint32_t kIdleRest = 0x20E09;
constexpr uint32_t kHandOverClip = 0x20E02;
constexpr uint32_t kGestureClip = 0x20E23;
constexpr uint32_t kIdleTwoStep1 = 0x20E03;
constexpr uint32_t kIdleTwoStep2 = 0x20E04;
constexpr uint32_t kIdleTwoStep3 = 0x20E26;
constexpr uint32_t kIdleThreeStep1 = 0x20E07;
constexpr uint32_t kIdleThreeStep2 = 0x20E08;
constexpr uint32_t kIdleThreeStep3 = 0x20E27;
// The corner group's rest clip and the two steps of its animation.
constexpr uint32_t kCornerRest = 0x20E1D;
constexpr uint32_t kCornerStep1 = 0x20E1B;
constexpr uint32_t kCornerStep2 = 0x20E1C;
// The ambient animation's three steps, and the clip that loops at the back.
constexpr uint32_t kAmbientStep1 = 0x20E19;
constexpr uint32_t kAmbientStep2 = 0x20E1F;
constexpr uint32_t kAmbientStep3 = 0x20E1A;
constexpr uint32_t kLoopingClip = 0x20E20;

// Objects.
constexpr uint32_t kDoor = 0x20E01;
constexpr uint32_t kObjectToTake = 0x20E1E;
constexpr uint32_t kPictureForItem = 0x10681;
constexpr uint32_t kShadow = 0x10682;
// The sound of entering the room, and the door's.
constexpr uint32_t kEntrySound = 0xD0181;
constexpr uint32_t kDoorSound = 0xD0183;
// The timers of the ambient animation and of the idle character's two
// sequences.
constexpr uint32_t kAmbientTimer = 0xF0001;
constexpr uint32_t kIdleTwoTimer = 0xF0002;
constexpr uint32_t kIdleThreeTimer = 0xF0003;

// The door plays its sound itself only on its first use, after its clip.
constexpr steps::Door kDoorClip{kDoor, kDoorOpen};

// Items.
constexpr uint32_t kItemFromPicture = 0xA0181;
constexpr uint32_t kItemFromObject = 0xA0182;
constexpr uint32_t kItemFromLine = 0xA0183;
constexpr uint32_t kItemUsedOnPicture = 0xA0081;
constexpr uint32_t kItemFromTrade = 0xA01C7;
constexpr uint32_t kItemGivenInTrade = 0xA01C5;

// Line 14180, which the story flags of both rooms open.
constexpr uint32_t kLaterLine = 14180;

}  // namespace room20009
