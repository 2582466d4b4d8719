#pragma once
// Room 0x20002's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/Script.h"

namespace room20002 {

// The page. Its variables that other rooms read are named in
// rooms/SharedVars.h: kRoom20002PictureTaken, kCameFrom20002 and
// kRoom20002ClipTaken.
constexpr uint32_t kSceneDone = 0x70001;     // 0x2072D stands in for 0x20707
constexpr uint32_t kClipRevealed = 0x70006;  // clip 0x20715 shown
constexpr uint32_t kLine7068Due = 0x70007;
constexpr uint32_t kHideGift = 0x70009;      // clip 0x2071B to be hidden
constexpr uint32_t kGiverListens = 0x7000A;  // 0x1000A5 listens on 0x20723, line 7101
constexpr uint32_t kGiverLeaves = 0x7000B;
constexpr uint32_t kOtherLeaves = 0x7000C;
constexpr uint32_t kOtherListens = 0x7000D;  // 0x1000A6 listens on 0x2072F, line 7080

// Characters.
constexpr uint32_t kSitter = 0x1000A4;
constexpr uint32_t kGiver = 0x1000A5;
constexpr uint32_t kOther = 0x1000A6;

// The scenery clips that play from Enter on, the first four on frame lists.
constexpr uint32_t kScenery1 = 0x20701;
constexpr uint32_t kScenery2 = 0x20702;
constexpr uint32_t kScenery3 = 0x20703;
constexpr uint32_t kScenery4 = 0x20704;
constexpr uint32_t kScenery5 = 0x20705;
constexpr uint32_t kScenery6 = 0x20706;
constexpr uint32_t kScenery7 = 0x20709;

// The target of the scene item 0xA0241 sets off, the clip that stands in
// for it once the scene has run, and the scene's four clips.
constexpr uint32_t kTarget = 0x20707;
constexpr uint32_t kTargetDone = 0x2072D;
constexpr uint32_t kSceneSecond = 0x2070A;
constexpr uint32_t kSceneThird = 0x2070B;
constexpr uint32_t kSceneFirst = 0x2070C;
constexpr uint32_t kSceneLast = 0x2070D;

// The door and the second clip of its entry, which no script shows.
constexpr uint32_t kDoor = 0x20708;
constexpr uint32_t kSecondDoor = 0x2072E;

// The clip the hero picks up, and the clip of line 7050.
constexpr uint32_t kPickUp = 0x20715;
constexpr uint32_t kReachUp = 0x20719;

// The sitter's clips: its listen clip and mouth, and the clip of the scene
// after line 7067.
constexpr uint32_t kSitterListen = 0x20716;
constexpr uint32_t kSitterMouth = 0x20724;
constexpr uint32_t kSitterReveals = 0x20717;

// The giver's clips: handing over the picture, holding the gift, its talk
// clips and their mouths, its gesture and its two listen clips (the later
// one also the fourth talk clip's mouth).
constexpr uint32_t kGiverHandsPicture = 0x2071A;
constexpr uint32_t kGiverWithGift = 0x2071B;
constexpr uint32_t kGiverTalk1 = 0x2071C;
constexpr uint32_t kGiverTalk2 = 0x2071D;
constexpr uint32_t kGiverTalk3 = 0x2071E;
constexpr uint32_t kGiverTalk4 = 0x2071F;
constexpr uint32_t kGiverTalk5 = 0x20720;
constexpr uint32_t kGiverGesture = 0x20721;
constexpr uint32_t kGiverLaterListen = 0x20723;
constexpr uint32_t kGiverListen = 0x20728;  // also the mouth of the clip with the gift
constexpr uint32_t kGiverMouth3 = 0x20729;
constexpr uint32_t kGiverMouth1 = 0x2072A;
constexpr uint32_t kGiverMouth5 = 0x2072B;  // also shown after the gesture
constexpr uint32_t kGiverMouth2 = 0x2072C;

// The other's clips: its talk clips and their mouths, its turn toward the
// hero, the clip it moves on, and its two listen clips (the first also the
// first talk clip's mouth).
constexpr uint32_t kOtherTalk1 = 0x2070E;
constexpr uint32_t kOtherTalk2 = 0x2070F;
constexpr uint32_t kOtherTalk3 = 0x20710;
constexpr uint32_t kOtherTalk4 = 0x20711;
constexpr uint32_t kOtherPose = 0x20712;
constexpr uint32_t kOtherTurns = 0x20713;
constexpr uint32_t kOtherMoves = 0x20714;
constexpr uint32_t kOtherListen = 0x20722;
constexpr uint32_t kOtherMouth2 = 0x20725;
constexpr uint32_t kOtherMouth4 = 0x20726;
constexpr uint32_t kOtherMouth3 = 0x20727;
constexpr uint32_t kOtherLaterListen = 0x2072F;  // also the fifth talk clip's mouth
constexpr uint32_t kOtherTalk5 = 0x20730;
constexpr uint32_t kOtherMouth6 = 0x20731;
constexpr uint32_t kOtherTalk6 = 0x20732;

// The picture the giver hands over, and the shadow of the scenes in the
// hero's place.
constexpr uint32_t kPicture = 0x105A2;
constexpr uint32_t kShadow = 0x105A3;

constexpr uint32_t kHotspot1 = 0xE0601;
constexpr uint32_t kHotspot2 = 0xE0602;
constexpr uint32_t kHotspot3 = 0xE0603;
constexpr uint32_t kHotspot4 = 0xE0604;
constexpr uint32_t kHotspot5 = 0xE0605;
constexpr uint32_t kHotspot6 = 0xE0606;
constexpr uint32_t kHotspot7 = 0xE0607;
constexpr uint32_t kHotspot8 = 0xE0608;
constexpr uint32_t kHotspot9 = 0xE0609;
constexpr uint32_t kHotspot10 = 0xE060A;
constexpr uint32_t kHotspot11 = 0xE060B;
constexpr uint32_t kHotspot12 = 0xE060C;
constexpr uint32_t kHotspot13 = 0xE060D;
constexpr uint32_t kHotspot14 = 0xE060E;

constexpr uint32_t kTargetSound = 0xD00A1;
constexpr uint32_t kMiddleSound = 0xD00A2;
constexpr uint32_t kFirstSound = 0xD00A3;

constexpr uint32_t kSceneItem = 0xA0241;
constexpr uint32_t kRevealedItem = 0xA00A1;
constexpr uint32_t kPickUpItem = 0xA00A2;
constexpr uint32_t kPictureItem = 0xA00A3;

constexpr uint32_t kTrack = 0xC0003;

// The door room 0x20001 shares with this room.
constexpr steps::Door kDoorStep{kDoor, kDoor20001Open};

}  // namespace room20002
