#pragma once
// The final room's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room1000001 {

// The scenes after lines 35074, 35078 and 35081 are due: the third
// character comes, the four clips play, the first character is hidden
// (each waits until character 0x100482 is free); and the ending after line
// 35102 (it waits until everybody is).
constexpr uint32_t kThirdComesDue = 0x260002;
constexpr uint32_t kFourClipsDue = 0x260003;
constexpr uint32_t kFirstHidesDue = 0x260004;
constexpr uint32_t kEndingDue = 0x260005;
// Declared only.
constexpr uint32_t kDeclaredOnly = 0x260006;

// The three characters; the second leads the staged scenes.
constexpr uint32_t kFirst = 0x100481;
constexpr uint32_t kSecond = 0x100482;
constexpr uint32_t kThird = 0x100483;

// Clips the scripts of several places name: the first character's listen
// clip, which the ending shows, and the third's clip that it hides; the
// clip played before line 35072 that hides itself at its last frame.
constexpr uint32_t kFirstListens = 0x22302;
constexpr uint32_t kThirdAtTheEnd = 0x2231A;
constexpr uint32_t kOpeningClip = 0x22301;

// The ambient timer's wait: 15 s and a random part below 25 s.
constexpr uint32_t kAmbientTimer = 0xF0001;
constexpr uint32_t kAmbientBaseMs = 15000;
constexpr uint32_t kAmbientSpreadMs = 25000;

constexpr uint32_t kTrackArrival = 0xC0018;
constexpr uint32_t kTrackClosing = 0xC001A;
constexpr uint32_t kTrackMeeting = 0xC001B;

// Taken from the inventory on the first arrival.
constexpr uint32_t kItemA037F = 0xA037F;
constexpr uint32_t kLineArrival = 35001;

}  // namespace room1000001
