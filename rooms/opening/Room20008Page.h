#pragma once
// Room 0x20008's own page: its variables and the objects its scripts and
// tests name.
#include <cstdint>

#include "rooms/RoomObjects.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"

namespace room20008 {

// The room's variables.
constexpr uint32_t kPictureTaken = 0xD0001;
constexpr uint32_t kChainOver = 0xD0002;
constexpr uint32_t kSecondRest = 0xD0003;
constexpr uint32_t kChainPhase = 0xD0005;
constexpr uint32_t kGlobalRequest = 0xD0008;
// The dialogue data's requests, carried out once the characters are free:
// the visitors hidden; the hero's line 13293; the guest's other rest clips
// with the hero's lines; the host's one-time animation (both of a pair);
// line 13236 opened and said (all five).
constexpr uint32_t kHideGuests = 0xD0009;
constexpr uint32_t kAskLine13293 = 0xD000A;
constexpr uint32_t kAskGuestRestB = 0xD000B;
constexpr uint32_t kAskGuestRestA = 0xD000C;
constexpr uint32_t kAskGuestRestC = 0xD000D;
constexpr uint32_t kAskGuestRest = 0xD000E;
constexpr uint32_t kAskHostOnceA = 0xD0012;
constexpr uint32_t kAskHostOnceB = 0xD0013;
constexpr uint32_t kAsk13236A = 0xD0014;
constexpr uint32_t kAsk13236B = 0xD0015;
constexpr uint32_t kAsk13236C = 0xD0016;
constexpr uint32_t kAsk13236D = 0xD0017;
constexpr uint32_t kAsk13236E = 0xD0018;
constexpr uint32_t kAsk13236[] = {kAsk13236A, kAsk13236B, kAsk13236C, kAsk13236D, kAsk13236E};
constexpr uint32_t kHostInFront = 0xD000F;
constexpr uint32_t kHostBehind = 0xD0010;
constexpr uint32_t kGuestsGone = 0xD0011;
constexpr uint32_t kGiftReceived = 0xD0019;
constexpr uint32_t kGuestsGoneSeen = 0xD001A;
// Variables of other pages: room 0x20006's, with which the seller and the
// partner stand here, and the end of room 0x2000B's scene.
constexpr uint32_t kSellerAndPartnerHere = 0xB0022;
constexpr uint32_t kSceneOver = kRoom2000BSceneOver;
// The story flags: line 13104 was spoken (the request of the global item
// script closes two texts with it); line 13259 here and line 19119 of room
// 0x80003 were spoken, which together open line 13265.
constexpr uint32_t kLine13104Spoken = StoryFlag17;
constexpr uint32_t kHostsStoryTold = StoryFlag28;
constexpr uint32_t kOtherHalfTold = StoryFlag29;

constexpr uint32_t kRoom = 0x20008;
constexpr uint32_t kHub = 0x20006;
constexpr uint32_t kTravelMap = 0x10001;
constexpr uint32_t kOwnTrack = 0xC0017;
constexpr uint32_t kAreaTrack = kAreaTrack20001;

// Characters.
constexpr uint32_t kSeller = 0x100161;
constexpr uint32_t kHost = 0x100162;
constexpr uint32_t kGuest = 0x100163;
// The guest's walk point once the visitors have gone.
constexpr steps::WalkPointRow kGuestHere[] = {{kGuest, {143, 185}, 135}};
constexpr uint32_t kCompanion = 0x100164;
constexpr uint32_t kPartner = 0x100165;
// The host's rest clips, one after the other in the story, its one-time
// animation, the three steps of its idle chain, and the pass before its
// gift.
constexpr uint32_t kHostRest = 0x20D0B;
constexpr uint32_t kHostRest2 = 0x20D0C;
constexpr uint32_t kHostRest3 = 0x20D33;
constexpr uint32_t kHostOnce = 0x20D0A;
constexpr uint32_t kChainStep1 = 0x20D05;
constexpr uint32_t kChainStep2 = 0x20D02;
constexpr uint32_t kChainStep3 = 0x20D27;
constexpr uint32_t kHostGives = 0x20D06;
// The guest's rest clip and its three others; the companion's rest clip
// and its tune; the seller's and the partner's rest clips and the seller's
// listen clip.
constexpr uint32_t kGuestRest = 0x20D16;
constexpr uint32_t kGuestRestA = 0x20D42;
constexpr uint32_t kGuestRestB = 0x20D45;
constexpr uint32_t kGuestRestC = 0x20D46;
constexpr uint32_t kCompanionRest = 0x20D31;
constexpr uint32_t kCompanionTune = 0x20D11;
constexpr uint32_t kSellerRest = 0x20D1A;
constexpr uint32_t kSellerListen = 0x20D36;
constexpr uint32_t kPartnerRest = 0x20D2B;
// The hero's clips: the carpet laid out, stepped on and off, sitting down
// and getting up; and taking out something to hold up one of two things.
constexpr uint32_t kLaysCarpet = 0x20D24;
constexpr uint32_t kStepsOnCarpet = 0x20D25;
constexpr uint32_t kStepsOffCarpet = 0x20D23;
constexpr uint32_t kSitsDown = 0x20D48;
constexpr uint32_t kGetsUp = 0x20D49;
constexpr uint32_t kTakeOut = 0x20D2C;
constexpr uint32_t kHeldFirst = 0x20D2D;
constexpr uint32_t kHeldSecond = 0x20D4B;
// Pictures and loose clips: the picture to take, the table, the carpet,
// the shadow, the three flames, the three clips that play in the
// background and a clip nothing shows.
constexpr uint32_t kPicture = 0x10661;
constexpr uint32_t kTablePicture = 0x10662;
constexpr uint32_t kCarpet = 0x10663;
constexpr uint32_t kShadow = 0x10664;
constexpr uint32_t kFlame1 = 0x20D2E;
constexpr uint32_t kFlame2 = 0x20D2F;
constexpr uint32_t kFlame3 = 0x20D30;
constexpr uint32_t kBackgroundA = 0x20D13;
constexpr uint32_t kBackgroundB = 0x20D4A;
constexpr uint32_t kBackgroundC = 0x20D1F;
constexpr uint32_t kUnshownClip = 0x20D10;
// The hotspot of the visitors' corner, which closes once they have gone.
constexpr uint32_t kVisitorsSpot = 0xE0C02;
// The companion's tune; the flames' timers; the walk map.
constexpr uint32_t kTuneSound = 0xD0161;
constexpr uint32_t kFlameTimer1 = 0xF0001;
constexpr uint32_t kFlameTimer2 = 0xF0002;
constexpr uint32_t kFlameTimer3 = 0xF0003;
constexpr uint32_t kWalkMap = 0x6000D;
// The item the visitors give and the hero hands on to the host.
constexpr uint32_t kVisitorsPicture = 0xA0168;

}  // namespace room20008
