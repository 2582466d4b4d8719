#pragma once
// Room 0x2000B's own page of variables and the characters and clips its
// scripts name.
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
// The story flags of the characters that left the picture for good: the
// pair after line 37048, the late one after line 37054.
constexpr uint32_t kPairGone = StoryFlag15;
constexpr uint32_t kLateGone = StoryFlag16;

// The room the scene ends in, the timer whose expiry opens the scene, the
// sound the opening stops and the one the frame trigger plays.
constexpr uint32_t kNextRoom = 0x10006;
constexpr uint32_t kOpeningTimer = 0xF0001;
constexpr uint32_t kOpeningSound = 0xD0461;
constexpr uint32_t kTriggerSound = 0xD0462;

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

// The first character: its rest clip, the clip it listens with while
// turned, the three clips of the opening, and the two of its leaving.
constexpr uint32_t kFirstRest = 0x22415;
constexpr uint32_t kFirstTurned = 0x22440;
constexpr uint32_t kFirstRises = 0x22418;
constexpr uint32_t kFirstOpens = 0x22419;
constexpr uint32_t kFirstSettles = 0x22428;
constexpr uint32_t kFirstTurnsAway = 0x22417;
constexpr uint32_t kFirstLeaves = 0x22416;
// The right character: its rest clip, turned, and the start that the
// first character's leaving sets off.
constexpr uint32_t kRightRest = 0x22401;
constexpr uint32_t kRightTurned = 0x22403;
constexpr uint32_t kRightStarts = 0x22402;
// The late character: coming in, its two rest clips, leaving.
constexpr uint32_t kLateComesIn = 0x22404;
constexpr uint32_t kLateRest = 0x22432;
constexpr uint32_t kLateSecondRest = 0x22445;
constexpr uint32_t kLateLeaves = 0x22405;
// The other rest clips, each its character's listen clip, and the first
// character's talking clip, which blinks with many pictures.
constexpr uint32_t kLeftRest = 0x2240F;
constexpr uint32_t kFarLeftRest = 0x22412;
constexpr uint32_t kBackLeftRest = 0x22429;
constexpr uint32_t kVoiceClip = 0x22431;
constexpr uint32_t kFirstTalks = 0x2241A;
// The clip of no character that blinks at the left edge, and a clip and a
// picture that nothing shows.
constexpr uint32_t kBlinkingClip = 0x22430;
constexpr uint32_t kSpareClip = 0x22436;
constexpr uint32_t kSparePicture = 0x109A2;
// The three characters that turn: their rest clips and their turned ones;
// the centre right one's talking clip.
constexpr uint32_t kCentreLeftRest = 0x2242A;
constexpr uint32_t kCentreLeftTurned = 0x2244B;
constexpr uint32_t kCentreRest = 0x2242F;
constexpr uint32_t kCentreTurned = 0x2243E;
constexpr uint32_t kCentreRightRest = 0x22426;
constexpr uint32_t kCentreRightTurned = 0x22449;
constexpr uint32_t kCentreRightTalks = 0x22427;

}  // namespace room2000B
