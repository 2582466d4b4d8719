#pragma once
// Room 0x2000A's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/RoomObjects.h"
#include "rooms/SharedVars.h"
#include "rooms/opening/Room20006Page.h"

namespace room2000A {

// The page.
constexpr uint32_t kPictureTaken = 0xF0001;  // picture 0x106A1, item 0xA01A2
constexpr uint32_t kItemTaken = 0xF0002;     // from picture 0x106A3, item 0xA01A3
constexpr uint32_t kTraded = 0xF0004;
constexpr uint32_t kSecondPlace = 0xF0005;  // the fourth character moved
// The exit the dialogue asks for; room 0x20009 clears it.
constexpr uint32_t kScriptedExit = kRoom2000AScriptedExit;
constexpr uint32_t kMoveNow = 0xF0007;
constexpr uint32_t kAfterFirstPhase = 0xF000A;
constexpr uint32_t kFirstIdleRunning = 0xF000B;
constexpr uint32_t kSecondIdleRunning = 0xF000C;
// Raised by the dialogue: the third character's listen and mouth clips go.
constexpr uint32_t kHideMouths1 = 0xF000D;
constexpr uint32_t kHideMouths2 = 0xF000E;
// Room 0x20006's: the hero took item 0xA0122 there, and the picture that
// gives item 0xA01A3 shows here.
constexpr uint32_t kPresentTakenInTheHub = room20006::kKeepersPictureTaken;

// The story's phases: the scripted exit ends the second and raises the
// third.
constexpr uint32_t kSecondPhase = VarStoryD06;
constexpr uint32_t kThirdPhase = VarStoryD07;

// The one room it leads back to.
constexpr uint32_t kBackTo = 0x20009;

// The four characters.
constexpr uint32_t kNpcA = 0x1001A1;
constexpr uint32_t kNpcB = 0x1001A4;
constexpr uint32_t kNpcC = 0x1001A2;
constexpr uint32_t kNpcD = 0x1001A3;

// The first character: its rest clip and the five steps of its idle
// sequence.
constexpr uint32_t kRestA = 0x20F2E;
constexpr uint32_t kIdleAStep1 = 0x20F03;
constexpr uint32_t kIdleAStep2 = 0x20F01;
constexpr uint32_t kIdleAStep3 = 0x20F09;
constexpr uint32_t kIdleAStep4 = 0x20F02;
constexpr uint32_t kIdleAStep5 = 0x20F04;
// The second character: its rest clip and the four steps of its idle
// sequence; the second sounds while it shows.
constexpr uint32_t kRestB = 0x20F12;
constexpr uint32_t kIdleBStep1 = 0x20F0E;
constexpr uint32_t kIdleBStep2 = 0x20F11;
constexpr uint32_t kIdleBStep3 = 0x20F0D;
constexpr uint32_t kIdleBStep4 = 0x20F2A;
// The third character: its rest clip, its idle clip, its listen clip and
// the mouth clip that goes with it.
constexpr uint32_t kRestC = 0x20F19;
constexpr uint32_t kIdleCClip = 0x20F18;
constexpr uint32_t kListenC = 0x20F2F;
constexpr uint32_t kMouthC = 0x20F31;
// The fourth character in its first place: rest and listen clips, the
// three steps of its first idle sequence and the clip of its second; in
// its second place: rest, listen and idle clips.
constexpr uint32_t kRestD1 = 0x20F26;
constexpr uint32_t kListenD1 = 0x20F23;
constexpr uint32_t kFirstStepD = 0x20F2C;
constexpr uint32_t kSecondStepD = 0x20F25;
constexpr uint32_t kThirdStepD = 0x20F2B;
constexpr uint32_t kSecondIdleD = 0x20F24;
constexpr uint32_t kRestD2 = 0x20F21;
constexpr uint32_t kListenD2 = 0x20F32;
constexpr uint32_t kSecondPlaceIdle = 0x20F20;

// Objects.
constexpr uint32_t kPictureToTake = 0x106A1;
constexpr uint32_t kPictureOfD = 0x106A2;
constexpr uint32_t kItemSource = 0x106A3;
// Two pictures drawn in front of what stands behind them, the shadow, and
// the clip that loops in the background.
constexpr uint32_t kFrontPicture = 0x106A4;
constexpr uint32_t kSidePicture = 0x106A5;
constexpr uint32_t kShadow = 0x106A6;
constexpr uint32_t kLoopingClip = 0x20F2D;
// The hotspot that can be tapped once the fourth character stands in its
// second place, and the character's walk point in each of its places.
constexpr uint32_t kSecondPlaceHotspot = 0xE0E04;
constexpr uint32_t kSecondPlaceSpots[] = {kSecondPlaceHotspot};
constexpr steps::WalkPointRow kFirstPlaceD[] = {{kNpcD, {110, 144}, 90}};
constexpr steps::WalkPointRow kSecondPlaceD[] = {{kNpcD, {182, 143}, 270}};
// The sound of the second character's idle clip, and the one of entering.
constexpr uint32_t kClipSound = 0xD01A1;
constexpr uint32_t kEntrySound = 0xD01A2;
// The idle timers: one for each of the first three characters, and the
// fourth's two (the first serves its second place too).
constexpr uint32_t kIdleATimer = 0xF0001;
constexpr uint32_t kIdleBTimer = 0xF0002;
constexpr uint32_t kIdleCTimer = 0xF0003;
constexpr uint32_t kIdleD1Timer = 0xF0004;
constexpr uint32_t kIdleD2Timer = 0xF0005;

// Items the hero takes and gives.
constexpr uint32_t kItemFromTrade = 0xA01A1;
constexpr uint32_t kItemFromPicture = 0xA01A2;
constexpr uint32_t kItemFromSource = 0xA01A3;
constexpr uint32_t kItemTraded = 0xA0041;
constexpr uint32_t kPresent = 0xA0122;
constexpr uint32_t kItemForB = 0xA00C1;

}  // namespace room2000A
