#pragma once
// Room 0x400001's own page of variables and the objects its scripts name.
#include <cstdint>

#include "rooms/SharedVars.h"

class CGameState;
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

constexpr uint32_t kCharacter = 0x100301;
constexpr uint32_t kIdleFirst = 0x21701;
constexpr uint32_t kIdleSecond = 0x21705;
constexpr uint32_t kSecondPlace = 0x21707;
constexpr uint32_t kMakeFirst = 0x21703;
constexpr uint32_t kMakeSecond = 0x21704;
// The clip that plays the hero taking picture 0x10803 down.
constexpr uint32_t kTakingThePicture = 0x2170E;
constexpr uint32_t kPlace = 0xE1601;
constexpr uint32_t kFaced = 0xE1604;
constexpr uint32_t kIdleSound = 0xD02A2;

constexpr uint32_t kItemA02AC = 0xA02AC;
constexpr uint32_t kItemA0282 = 0xA0282;
constexpr uint32_t kItemA0283 = 0xA0283;
constexpr uint32_t kItemA0284 = 0xA0284;
constexpr uint32_t kItemA0285 = 0xA0285;
constexpr uint32_t kItemA0286 = 0xA0286;
// Taken on the journey's arrival when room 0x20002's picture was taken.
constexpr uint32_t kItemA00A3 = 0xA00A3;

constexpr uint32_t kTrack = 0xC000F;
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
constexpr Delivery kDeliverA02AC = {kItemA02AC, 0x10804, kDeliveredA02AC};
constexpr Delivery kDeliverA0284 = {kItemA0284, 0x10805, kDeliveredA0284};
constexpr Delivery kDeliverA0285 = {kItemA0285, 0x10807, kDeliveredA0285};
constexpr uint32_t kDeliveryFlags[] = {kDeliveredA02AC, kDeliveredA0284, kDeliveredA0285};

// Whether the three deliveries are done.
bool AllDelivered(const CGameState& state);
// The picture shown, the item taken, the flag set, and the check of the
// three asked for.
void Deliver(CScene& scene, const Delivery& delivery);

}  // namespace room400001
