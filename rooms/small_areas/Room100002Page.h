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
constexpr uint32_t kFirstSet = 0x150003;
constexpr int kFirstSetSize = 5;
constexpr uint32_t kSecondSet = 0x150008;
constexpr int kSecondSetSize = 4;
constexpr uint32_t kFirstSetLine = 21147;
constexpr uint32_t kSecondSetLine = 21167;

constexpr uint32_t kCharacter = 0x100261;
constexpr uint32_t kListenClip = 0x21514;
constexpr uint32_t kDevice = 0x21501;
constexpr uint32_t kOverlay = 0x2151F;
constexpr uint32_t kPictureA = 0x10761;
constexpr uint32_t kPictureB = 0x10762;
constexpr uint32_t kPictureC = 0x10763;
constexpr uint32_t kHum = 0xD0266;

constexpr uint32_t kItem = 0xA0241;
constexpr uint32_t kTrack = 0xC000A;

}  // namespace room100002
