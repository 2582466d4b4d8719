#pragma once
// Room 0x800005's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room800005 {

constexpr uint32_t kDoorOpen = 0x230004;
// The departure scene of lines 31096/31099 has played.
constexpr uint32_t kDeparted = 0x230005;
constexpr uint32_t kPictureTaken = 0x230006;
// Line 31088 took the item that makes the door work.
constexpr uint32_t kDoorUsable = 0x230007;

// The two characters at the left, each alternating two idle clips until
// the departure scene, and their clips of line 31016; the keeper at the
// right, its listen clip and its two speaking clips (the second with a
// mouth clip of its own).
constexpr uint32_t kFirst = 0x100401;
constexpr uint32_t kSecond = 0x100402;
constexpr uint32_t kKeeper = 0x100403;
constexpr uint32_t kFirstIdle = 0x21F01;
constexpr uint32_t kFirstIdle2 = 0x21F02;
constexpr uint32_t kFirstUnused = 0x21F03;
constexpr uint32_t kSecondIdle = 0x21F09;
constexpr uint32_t kSecondIdle2 = 0x21F0A;
constexpr uint32_t kSecondUnused = 0x21F0B;
constexpr uint32_t kFirstTalk = 0x21F16;
constexpr uint32_t kSecondTalk = 0x21F17;
constexpr uint32_t kKeeperSpeaks = 0x21F0F;
constexpr uint32_t kKeeperUnused = 0x21F10;
constexpr uint32_t kKeeperListen = 0x21F11;
constexpr uint32_t kKeeperSpeaks2 = 0x21F12;
constexpr uint32_t kKeeperMouth2 = 0x21F13;
constexpr uint32_t kDoor = 0x21F08;
constexpr steps::Door kDoorRow = {kDoor, kDoorOpen};
// The departure scene: the hero's double, the clip it sets off, and the
// two characters' four and three steps.
constexpr uint32_t kHeroDouble = 0x21F15;
constexpr uint32_t kFlash = 0x21F14;
constexpr uint32_t kFirstGoes1 = 0x21F04;
constexpr uint32_t kFirstGoes2 = 0x21F05;
constexpr uint32_t kFirstGoes3 = 0x21F06;
constexpr uint32_t kFirstGoes4 = 0x21F07;
constexpr uint32_t kSecondGoes1 = 0x21F0C;
constexpr uint32_t kSecondGoes2 = 0x21F0D;
constexpr uint32_t kSecondGoes3 = 0x21F0E;
constexpr uint32_t kShadow = 0x10903;
// The picture that can be taken after the departure scene, and one that
// stays hidden.
constexpr uint32_t kPicture = 0x10901;
constexpr uint32_t kUnusedPicture = 0x10902;
constexpr uint32_t kHotspot = 0xE1E01;
constexpr uint32_t kDepartureSound = 0xD0402;
constexpr uint32_t kTalkSound = 0xD0401;
constexpr uint32_t kFlashSound = 0xD0403;

constexpr uint32_t kHub = 0x800002;
constexpr uint32_t kRoom800004 = 0x800004;

constexpr uint32_t kGivenItem = 0xA0381;
constexpr uint32_t kDoorItem = 0xA0382;
constexpr uint32_t kDepartureItem = 0xA0343;

}  // namespace room800005
