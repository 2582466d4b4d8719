#pragma once
// Room 0x400002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room400002 {

// The way to room 0x400003 is open (the scene of lines 24184 and 24185).
constexpr uint32_t kWayOpen = 0x180002;
// Raised only by dialogue: the second phase, the hero's pending lines 24099
// and 24100, the first character's change of clip, and the departure to
// room 0x400003.
constexpr uint32_t kSecondPhase = 0x180004;
constexpr uint32_t kPendingFirstGesture = 0x180008;
constexpr uint32_t kPendingSecondGesture = 0x180009;
constexpr uint32_t kPendingFirstClip = 0x18000A;
constexpr uint32_t kPendingDeparture = 0x18000D;
// The pickups of the second phase.
constexpr uint32_t kTaken10821 = 0x180005;
constexpr uint32_t kTaken10825 = 0x180006;
constexpr uint32_t kTaken10824 = 0x180007;
// The next talk to the second character uses the first pair of lines.
constexpr uint32_t kFirstPairNext = 0x18000B;

// The characters: the first (0x100322), the second at the spot (0x100321),
// the cycling one and the one heard only.
constexpr uint32_t kFirst = 0x100322;
constexpr uint32_t kSecond = 0x100321;
constexpr uint32_t kCycler = 0x1004A4;
constexpr uint32_t kVoice = 0x100323;

// The first character's listen clips of each phase.
constexpr uint32_t kFirstListen = 0x21834;
constexpr uint32_t kFirstListen2 = 0x21835;
// The second character's idle, its variant and listen clips.
constexpr uint32_t kSecondIdle = 0x2183D;
constexpr uint32_t kSecondIdleVariant = 0x21824;
constexpr uint32_t kSecondListen = 0x21836;
constexpr uint32_t kSecondListen2 = 0x21837;

// The cycle of the third character.
constexpr uint32_t kCycleA = 0x2182A;
constexpr uint32_t kCycleB = 0x2182B;
constexpr uint32_t kCyclePicture = 0x10826;

// The spot, what lies on it and the way's clip.
constexpr uint32_t kSpot = 0xE1701;
constexpr uint32_t kSpotObject = 0x10827;
constexpr uint32_t kSpotPicture = 0x10828;
constexpr uint32_t kWayClip = 0x2182C;
constexpr uint32_t kWayHotspot = 0xE1706;
constexpr uint32_t kWayHotspotBeside = 0xE1705;

constexpr uint32_t kIdleTimer = 0xF0002;

// Items.
constexpr uint32_t kItemSpotObject = 0xA02A1;
constexpr uint32_t kItemFromSpotObject = 0xA02A3;
constexpr uint32_t kItemWay = 0xA02A4;
constexpr uint32_t kItemFromSpotPicture = 0xA02A5;
constexpr uint32_t kItem10821 = 0xA02AB;
constexpr uint32_t kItem10824 = 0xA02AC;
constexpr uint32_t kItem10825 = 0xA02AA;
constexpr uint32_t kItemBrought = 0xA0169;

// Sounds.
constexpr uint32_t kSoundCycleA = 0xD02C4;
constexpr uint32_t kSoundWay = 0xD02C5;
constexpr uint32_t kSoundCycleB = 0xD02C6;
constexpr uint32_t kSoundWayOpens = 0xD02C7;
constexpr uint32_t kSoundSpotA = 0xD02C3;
constexpr uint32_t kSoundSpotB = 0xD02C8;
constexpr uint32_t kSoundArrival = 0xD02C9;

// Where the hero stops to reach the spot.
constexpr int kSpotX = 122;
constexpr int kSpotY = 157;

// The second character's idle of the first phase: its variant played twice
// in place of its idle clip after a random wait, not while it talks.
const CIdleSequence& SecondIdle();

}  // namespace room400002
