#pragma once
// Room 0x20003's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

namespace room20003 {

// The page.
constexpr uint32_t kPictureTaken = 0x80002;           // picture 0x105C2, item 0xA00C2
constexpr uint32_t kFirstCheck = 0x80003;             // 0x80003-0x80006
constexpr uint32_t kSecondCheck = 0x80007;            // 0x80007-0x8000C, one visit
constexpr uint32_t kClipTaken = kRoom20003ItemTaken;  // clip 0x20802, item 0xA00C1
constexpr uint32_t kLaterTrack = 0x8000F;             // track 0xC0005 instead of 0xC0004
constexpr uint32_t kDepartureDue = 0x80015;           // to room 0x20005, after line 8493
constexpr uint32_t kRubWord = 0x80016;                // hotspot 0xE0701 says "Rub"

// Characters.
constexpr uint32_t kSitter = 0x1000C1;
constexpr uint32_t kShade = 0x1000C2;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kStandIn = 0x1000C5;

// Objects.
constexpr uint32_t kGiftClip = 0x20802;     // gives item 0xA00C1
constexpr uint32_t kGiftPicture = 0x105C2;  // gives item 0xA00C2
constexpr uint32_t kLaterPicture = 0x105C3;
constexpr uint32_t kBowl = 0x105C4;  // takes item 0xA0124
constexpr uint32_t kStandInShadow = 0x105C5;
constexpr uint32_t kSitterIdle = 0x20805;
constexpr uint32_t kSitterListen = 0x20832;
constexpr uint32_t kSitterListen2 = 0x2083D;
constexpr uint32_t kShadeListen = 0x2083C;
constexpr uint32_t kShadeTalk = 0x20818;
constexpr uint32_t kShadeRest = 0x20823;
constexpr uint32_t kGlow = 0x20837;
constexpr uint32_t kAmbientFirst = 0x2083E;
constexpr uint32_t kAmbientSecond = 0x2083F;
constexpr uint32_t kStandInClip = 0x2084A;
constexpr uint32_t kRub = 0xE0701;
constexpr uint32_t kAmbientSound = 0xD00C8;
constexpr uint32_t kAmbientTimer = 0xF0001;

// Items.
constexpr uint32_t kClipItem = 0xA00C1;
constexpr uint32_t kPictureItem = 0xA00C2;
constexpr uint32_t kLaterItem = 0xA00C3;
constexpr uint32_t kBowlItem = 0xA0124;

// Tracks: the first, and the later one with its loop section.
constexpr uint32_t kTrack = 0xC0004;
constexpr uint32_t kLaterTrackId = 0xC0005;
constexpr int kLaterLoopStart = 2691;
constexpr int kLaterLoopEnd = 130664;

// The verb word "Rub" of hotspot 0xE0701.
constexpr uint32_t kWordRub = 19;

}  // namespace room20003
