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

// The first character's clips: its talking clip and that clip's mouth, its
// gesture before line 24099 and the two of line 24100, and its listen and
// talking clips of each phase.
constexpr uint32_t kFirstTalk = 0x21801;
constexpr uint32_t kFirstMouth = 0x21838;
constexpr uint32_t kFirstGesture = 0x21806;
constexpr uint32_t kFirstGestureA = 0x21804;
constexpr uint32_t kFirstGestureB = 0x21805;
constexpr uint32_t kFirstListen = 0x21834;
constexpr uint32_t kFirstListen2 = 0x21835;
constexpr uint32_t kFirstTalkPhase1 = 0x21807;
constexpr uint32_t kFirstTalkPhase2 = 0x21808;
// The second character's clips: its idle and the idle's variant, its listen
// and talking clips of each phase, the three that change it into its
// second phase after line 24099, its gesture after lines 24160 and 24166,
// and its sequence at the spot after lines 24153 and 24163, in which it
// reaches for what lies there (the object or the brought item) and holds it.
constexpr uint32_t kSecondIdle = 0x2183D;
constexpr uint32_t kSecondIdleVariant = 0x21824;
constexpr uint32_t kSecondListen = 0x21836;
constexpr uint32_t kSecondListen2 = 0x21837;
constexpr uint32_t kSecondTalkPhase1 = 0x21828;
constexpr uint32_t kSecondTalkPhase2 = 0x21829;
constexpr uint32_t kSecondChangeA = 0x21825;
constexpr uint32_t kSecondChangeB = 0x21826;
constexpr uint32_t kSecondChangeC = 0x21827;
constexpr uint32_t kSecondGesture = 0x21839;
constexpr uint32_t kAtSpot1 = 0x2180A;
constexpr uint32_t kAtSpot2 = 0x2180B;
constexpr uint32_t kAtSpot3 = 0x2180C;
constexpr uint32_t kReachForObject = 0x2180D;
constexpr uint32_t kHoldObject = 0x2180E;
constexpr uint32_t kReachForItem = 0x2183A;
constexpr uint32_t kHoldItem = 0x2183B;
constexpr uint32_t kAtSpot4 = 0x2180F;
constexpr uint32_t kAtSpot5 = 0x21820;
constexpr uint32_t kAtSpot6 = 0x21821;
constexpr uint32_t kAtSpot7 = 0x21822;
constexpr uint32_t kAtSpot8 = 0x21823;
// The cycling character's listen clip and its cycle, with the picture its
// second clip shows at its last frame; the heard character's only clip.
constexpr uint32_t kCyclerListen = 0x21833;
constexpr uint32_t kCycleA = 0x2182A;
constexpr uint32_t kCycleB = 0x2182B;
constexpr uint32_t kCyclePicture = 0x10826;
constexpr uint32_t kVoiceClip = 0x2183C;

// Clips of no character: the ambient one, the hero's two clips before line
// 24184 and his pose of line 24029 with the clip that leads into it, and
// two that no script shows.
constexpr uint32_t kAmbient = 0x21809;
constexpr uint32_t kHeroAtWayA = 0x2182E;
constexpr uint32_t kHeroAtWayB = 0x2182F;
constexpr uint32_t kHeroIntoPose = 0x21831;
constexpr uint32_t kHeroPose = 0x21832;
constexpr uint32_t kClip2D = 0x2182D;
constexpr uint32_t kClip30 = 0x21830;

// The spot, what lies on it and the way's clip.
constexpr uint32_t kSpot = 0xE1701;
constexpr uint32_t kSpotObject = 0x10827;
constexpr uint32_t kSpotPicture = 0x10828;
constexpr uint32_t kWayClip = 0x2182C;
// The frame the way's clip shows once the way is open.
constexpr int kWayOpenFrame = 16;
constexpr uint32_t kWayHotspot = 0xE1706;
constexpr uint32_t kWayHotspotBeside = 0xE1705;
// The hotspot over the cycling character's clip, and those no script names.
constexpr uint32_t kCyclerHotspot = 0xE1707;
constexpr uint32_t kHotspot02 = 0xE1702;
constexpr uint32_t kHotspot03 = 0xE1703;
constexpr uint32_t kHotspot04 = 0xE1704;

// The pictures: the three pickups of the second phase, the two it shows, the
// two shadows and the glimpse before line 24184.
constexpr uint32_t kPickUp10821 = 0x10821;
constexpr uint32_t kPickUp10824 = 0x10824;
constexpr uint32_t kPickUp10825 = 0x10825;
constexpr uint32_t kSecondPhasePictureA = 0x10822;
constexpr uint32_t kSecondPhasePictureB = 0x10823;
constexpr uint32_t kShadowA = 0x10829;
constexpr uint32_t kShadowB = 0x1082A;
constexpr uint32_t kGlimpse = 0x1082B;

// The walk maps before and after the way opened.
constexpr uint32_t kWalkMapClosed = 0x6001D;
constexpr uint32_t kWalkMapOpen = 0x6002E;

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

// Sounds: the ambient one played at Enter, one no script plays, and those of
// the spot, the cycle, the way and the arrival.
constexpr uint32_t kSoundAmbient = 0xD02C2;
constexpr uint32_t kSoundC1 = 0xD02C1;
constexpr uint32_t kSoundCycleA = 0xD02C4;
constexpr uint32_t kSoundWay = 0xD02C5;
constexpr uint32_t kSoundCycleB = 0xD02C6;
constexpr uint32_t kSoundWayOpens = 0xD02C7;
constexpr uint32_t kSoundSpotA = 0xD02C3;
constexpr uint32_t kSoundSpotB = 0xD02C8;
constexpr uint32_t kSoundArrival = 0xD02C9;

// The room of the puzzle's door, behind the way.
constexpr uint32_t kPuzzleDoorRoom = 0x400003;

// Where the hero stops to reach the spot.
constexpr int kSpotX = 122;
constexpr int kSpotY = 157;

// The second character's idle of the first phase: its variant played twice
// in place of its idle clip after a random wait, not while it talks.
const CIdleSequence& SecondIdle();

}  // namespace room400002
