#pragma once
// Room 0x100002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room100002 {

// The character's last sequence has run and its item was given: the three
// pictures stay hidden from then on.
constexpr uint32_t kLastSequenceRan = 0x150001;
// The two sets of flags that dialogue raises one by one; the hero comments
// on each set once it is complete.
constexpr uint32_t kFirstSet[] = {0x150003, 0x150004, 0x150005, 0x150006, 0x150007};
constexpr uint32_t kSecondSet[] = {0x150008, 0x150009, 0x15000A, 0x15000B};
constexpr uint32_t kFirstSetLine = 21147;
constexpr uint32_t kSecondSetLine = 21167;

constexpr uint32_t kCharacter = 0x100261;
constexpr uint32_t kListenClip = 0x21514;
// The character's last sequence: the clip it begins with, the clip it holds
// while the hero answers, and the clip that hands over its item.
constexpr uint32_t kLastSequenceStart = 0x21509;
constexpr uint32_t kLastSequenceHold = 0x2151C;
constexpr uint32_t kHandOver = 0x21513;
constexpr uint32_t kDevice = 0x21501;
constexpr uint32_t kOverlay = 0x2151F;
constexpr uint32_t kPictureA = 0x10761;
constexpr uint32_t kPictureB = 0x10762;
constexpr uint32_t kPictureC = 0x10763;
// The device's sounds: its closing sounds and the one it runs with.
constexpr uint32_t kDeviceEndSound = 0xD0261;
constexpr uint32_t kDeviceRunSound = 0xD0262;
constexpr uint32_t kDeviceStopSound = 0xD0264;
constexpr uint32_t kHum = 0xD0266;

constexpr uint32_t kItem = 0xA0241;
constexpr uint32_t kTrack = 0xC000A;

}  // namespace room100002
