#pragma once
// Room 0x400001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

class CScene;

namespace room400001 {

// The three deliveries to the place 0xE1601, each showing its picture.
constexpr uint32_t kDeliveredA02AC = 0x170002;  // picture 0x10804
constexpr uint32_t kDeliveredA0284 = 0x170003;  // picture 0x10805
constexpr uint32_t kDeliveredA0285 = 0x170004;  // picture 0x10807
// The scene of line 23120 has taken picture 0x10803 away.
constexpr uint32_t kPictureGone = 0x170006;
// A delivery just happened: the next event looks whether all three are done.
constexpr uint32_t kDeliveryMade = 0x170007;
// Raised after line 23107: the area is left at the next chance.
constexpr uint32_t kLeaveArea = 0x170008;
constexpr uint32_t kDeclaredOnly = 0x170009;

// The character and its clips: in its first place it idles on two clips,
// talks and listens; in its second place it idles on one, which is also its
// listen clip there, and talks. The clips no script names stand where the
// clips of their place stand.
constexpr uint32_t kCharacter = 0x100301;
constexpr uint32_t kIdleFirst = 0x21701;
constexpr uint32_t kTalk = 0x21702;
constexpr uint32_t kListen = 0x2170D;
constexpr uint32_t kIdleSecond = 0x21705;
constexpr uint32_t kClip06 = 0x21706;
constexpr uint32_t kSecondPlace = 0x21707;
constexpr uint32_t kClip08 = 0x21708;
constexpr uint32_t kSecondPlaceTalk = 0x2170C;
constexpr uint32_t kClip09 = 0x21709;
constexpr uint32_t kClip0A = 0x2170A;
// The two clips that make the countdown item, the ambient clip and the clip
// that plays the hero taking picture 0x10803 down.
constexpr uint32_t kMakeFirst = 0x21703;
constexpr uint32_t kMakeSecond = 0x21704;
constexpr uint32_t kAmbient = 0x2170B;
constexpr uint32_t kTakingThePicture = 0x2170E;

// The pictures: those of the first and of the second place, the one the
// hero takes down, and those the three deliveries show.
constexpr uint32_t kFirstPlacePicture = 0x10801;
constexpr uint32_t kSecondPlacePicture = 0x10802;
constexpr uint32_t kPictureTakenDown = 0x10803;
constexpr uint32_t kPictureA02AC = 0x10804;
constexpr uint32_t kPictureA0284 = 0x10805;
constexpr uint32_t kPictureA0285 = 0x10807;
constexpr uint32_t kSecondPlaceOverlay = 0x10808;

// The hotspots: the place of the deliveries, the spot the gestures of lines
// 23020 and 23110 face, and those no script names.
constexpr uint32_t kPlace = 0xE1601;
constexpr uint32_t kHotspot02 = 0xE1602;
constexpr uint32_t kHotspot03 = 0xE1603;
constexpr uint32_t kFaced = 0xE1604;
constexpr uint32_t kHotspot05 = 0xE1605;
constexpr uint32_t kHotspot06 = 0xE1606;
constexpr uint32_t kHotspot07 = 0xE1607;

constexpr uint32_t kAmbientSound = 0xD02A1;
constexpr uint32_t kIdleSound = 0xD02A2;

constexpr uint32_t kItemA02AC = 0xA02AC;
constexpr uint32_t kItemA0282 = 0xA0282;
constexpr uint32_t kItemA0283 = 0xA0283;
constexpr uint32_t kItemA0284 = 0xA0284;
constexpr uint32_t kItemA0285 = 0xA0285;
constexpr uint32_t kItemA0286 = 0xA0286;
// Taken on the journey's arrival when room 0x20002's picture was taken.
constexpr uint32_t kItemA00A3 = 0xA00A3;

constexpr uint32_t kLeaveCutscene = 0x400007;
constexpr uint32_t kNextArea = 0x800003;
// The hero refuses a delivery in the first phase.
constexpr uint32_t kLineRefused = 10103;
// The "Use" word of the place once the three deliveries are done.
constexpr uint32_t kWordUse = 12;

// What a delivery is done with: the item, its picture and its flag.
struct Delivery {
  uint32_t item;
  uint32_t picture;
  uint32_t flag;
};
constexpr Delivery kDeliverA02AC = {kItemA02AC, kPictureA02AC, kDeliveredA02AC};
constexpr Delivery kDeliverA0284 = {kItemA0284, kPictureA0284, kDeliveredA0284};
constexpr Delivery kDeliverA0285 = {kItemA0285, kPictureA0285, kDeliveredA0285};

// The flags of the three deliveries: all set once they are done.
constexpr uint32_t kDeliveryFlags[] = {kDeliveredA02AC, kDeliveredA0284, kDeliveredA0285};

// The picture shown, the item taken, the flag set, and the check of the
// three asked for.
void Deliver(CScene& scene, const Delivery& delivery);

}  // namespace room400001
