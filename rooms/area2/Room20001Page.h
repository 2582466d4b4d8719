#pragma once
// Room 0x20001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room20001 {

// The page.
constexpr uint32_t kSideDoorOpen = 0x60002;              // door 0x2060A to room 0x20003
constexpr uint32_t kShelfItemTaken = 0x60003;            // item 0xA0081 from 0x10583
constexpr uint32_t kLentItemTaken = 0x60004;             // item 0xA0082 from 0x10584
constexpr uint32_t kOtherIdle = kRoom20001SpeakerRests;  // the speaker rests on clip 0x20614
constexpr uint32_t kAllFourFirst = 0x6000C;              // 0x6000C-0x6000F
constexpr uint32_t kFlickerShown = 0x60010;              // clip 0x20608 shown
constexpr uint32_t kSeriesOver = 0x60011;                // the first ambient lines are said
constexpr uint32_t kAllSixFirst = 0x60012;               // 0x60012-0x60017
constexpr uint32_t kCarerListens = 0x60018;              // the carer's listen clip 0x2063A
constexpr uint32_t kLine6706Said = 0x60019;
constexpr uint32_t kWatcherPlays = 0x6001A;  // clip 0x2063E plays once

// Objects.
constexpr uint32_t kSpeaker = 0x100081;
constexpr uint32_t kWatcher = 0x100082;
constexpr uint32_t kCarer = 0x100083;
constexpr uint32_t kVoice = 0x1004A4;
constexpr uint32_t kDoor = 0x20609;
constexpr uint32_t kSideDoor = 0x2060A;
constexpr uint32_t kFlicker = 0x20608;
constexpr uint32_t kOtherIdleClip = 0x20614;
constexpr uint32_t kWatcherIdle = 0x2063E;
constexpr uint32_t kCarerListen = 0x2063A;
constexpr uint32_t kCarerIdle = 0x2060D;
constexpr uint32_t kShelfPicture = 0x10583;
constexpr uint32_t kLentPicture = 0x10584;
constexpr uint32_t kToolPicture = 0x10587;
constexpr uint32_t kToolUsed = 0x10588;
constexpr uint32_t kShadow = 0x10589;
constexpr uint32_t kToolDone = 0x1058A;
constexpr uint32_t kCarerSound = 0xD0081;
constexpr uint32_t kAmbientSound = 0xD0083;
constexpr uint32_t kChainSound = 0xD0084;
constexpr uint32_t kDoorSound = 0xD0085;
constexpr uint32_t kHumSound = 0xD0087;
constexpr uint32_t kFlickerTimer = 0xF0001;

constexpr steps::Door kDoorStep{kDoor, kDoor20001Open};

constexpr uint32_t kTrack = kAreaTrack20001;
constexpr int kTrackLoopStart = 1364;
constexpr int kTrackLoopEnd = 161309;

// Items.
constexpr uint32_t kShelfItem = 0xA0081;
constexpr uint32_t kLentItem = 0xA0082;
constexpr uint32_t kCarerGift = 0xA0083;
constexpr uint32_t kToolItem = 0xA0084;

// The news line the hero says when he has heard news.
constexpr uint32_t kNewsHeard = 6790;

}  // namespace room20001
