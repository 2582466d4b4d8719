#pragma once
// Room 0x20008's own page: its variables and the objects its scripts and
// tests name.
#include <cstdint>

#include "rooms/SharedVars.h"

namespace room20008 {

// The room's variables.
constexpr uint32_t kPictureTaken = 0xD0001;
constexpr uint32_t kChainOver = 0xD0002;
constexpr uint32_t kSecondRest = 0xD0003;
constexpr uint32_t kChainPhase = 0xD0005;
constexpr uint32_t kGlobalRequest = 0xD0008;
constexpr uint32_t kHideGuests = 0xD0009;
constexpr uint32_t kHostInFront = 0xD000F;
constexpr uint32_t kHostBehind = 0xD0010;
constexpr uint32_t kGuestsGone = 0xD0011;
constexpr uint32_t kGiftReceived = 0xD0019;
constexpr uint32_t kGuestsGoneSeen = 0xD001A;
// Variables of other pages: the hub's story state and the state of the
// scripted scene.
constexpr uint32_t kHubStory = 0xB0022;
constexpr uint32_t kSceneOver = 0x290003;

constexpr uint32_t kRoom = 0x20008;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kOwnTrack = 0xC0017;
constexpr uint32_t kAreaTrack = kAreaTrack20001;

// Characters.
constexpr uint32_t kSeller = 0x100161;
constexpr uint32_t kHost = 0x100162;
constexpr uint32_t kGuest = 0x100163;
constexpr uint32_t kCompanion = 0x100164;
constexpr uint32_t kPartner = 0x100165;
// Clips and pictures the scripts handle.
constexpr uint32_t kHostRest = 0x20D0B;
constexpr uint32_t kHostRest2 = 0x20D0C;
constexpr uint32_t kHostRest3 = 0x20D33;
constexpr uint32_t kHostOnce = 0x20D0A;
constexpr uint32_t kGuestRest = 0x20D16;
constexpr uint32_t kCompanionRest = 0x20D31;
// The hero takes something out and holds up one of two things.
constexpr uint32_t kTakeOut = 0x20D2C;
constexpr uint32_t kHeldFirst = 0x20D2D;
constexpr uint32_t kHeldSecond = 0x20D4B;
constexpr uint32_t kPicture = 0x10661;
constexpr uint32_t kTablePicture = 0x10662;
constexpr uint32_t kCarpet = 0x10663;
constexpr uint32_t kShadow = 0x10664;
constexpr uint32_t kFlame1 = 0x20D2E;
constexpr uint32_t kFlame2 = 0x20D2F;
constexpr uint32_t kFlame3 = 0x20D30;
constexpr uint32_t kWalkMap = 0x6000D;

}  // namespace room20008
