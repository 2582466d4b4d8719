#pragma once
// Room 0x10003's own variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room10003 {

// The group stands in its first state; the second is kRoom10003SecondState.
constexpr uint32_t kFirstState = 0x30002;
constexpr uint32_t kGaveA0021 = 0x30004;
// Picture 0x10521 in place, clip 0x20306 playing.
constexpr uint32_t kPictureInPlace = 0x30005;
// Pending departures with the group, raised after text 3081.
constexpr uint32_t kDepartFirst = 0x3000E;
constexpr uint32_t kDepartSecond = 0x3000F;

constexpr uint32_t kTrack = kAreaTrack10002;
constexpr int kLoopStart = 24018;
constexpr int kLoopEnd = 151980;

// Walk maps: the normal one, the arrival's, the one after text 3103.
constexpr uint32_t kWalkMap = 0x60002;
constexpr uint32_t kArrivalWalkMap = 0x6002C;
constexpr uint32_t kSceneWalkMap = 0x6002F;

constexpr uint32_t kGroup = 0x100021;
constexpr uint32_t kDoorClosed = 0x20303;
constexpr uint32_t kDoorOpen = 0x20312;
constexpr uint32_t kSecondStateClip = 0x20301;
constexpr uint32_t kSecondStateChild = 0x20302;
constexpr uint32_t kSceneClip = 0x20304;
constexpr uint32_t kFirstStateClip = 0x20305;
constexpr uint32_t kPictureClip = 0x20306;
constexpr uint32_t kSceneEnd = 0x20307;
constexpr uint32_t kFirstStateChild = 0x20308;
constexpr uint32_t kSecondDeparture = 0x2030A;
constexpr uint32_t kFirstDeparture = 0x2030B;
constexpr uint32_t kSceneDouble = 0x2030C;
constexpr uint32_t kPicture = 0x10521;
constexpr uint32_t kGroupPicture = 0x10522;
constexpr uint32_t kShadow = 0x10523;
constexpr uint32_t kSpot = 0xE0201;
constexpr uint32_t kArrivalSpot = 0xE0204;
// A scenery clip that plays from Enter on, and the three clips of the
// ambient cycle.
constexpr uint32_t kScenery = 0x20309;
constexpr uint32_t kAmbientFirst = 0x2030E;
constexpr uint32_t kAmbientSecond = 0x2030F;
constexpr uint32_t kAmbientThird = 0x20310;

// Sounds: the ambient loop, a character of the group bowing, the door
// opening and closing, the item given after text 3094, and the two of the
// departure with the group in its first state.
constexpr uint32_t kAmbientSound = 0xD0021;
constexpr uint32_t kBowSound = 0xD0022;
constexpr uint32_t kDoorOpenSound = 0xD0024;
constexpr uint32_t kDoorCloseSound = 0xD0025;
constexpr uint32_t kItemSound = 0xD0026;
constexpr uint32_t kDepartureSoundA = 0xD0027;
constexpr uint32_t kDepartureSoundB = 0xD0028;

constexpr uint32_t kItemA0021 = 0xA0021;
constexpr uint32_t kItemA0042 = 0xA0042;
constexpr uint32_t kItemA0003 = 0xA0003;

}  // namespace room10003
