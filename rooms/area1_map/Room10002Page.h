#pragma once
// Room 0x10002's own variables, objects and shared steps, used by its
// set-up, its event scripts and its arrival scene.
#include <cstdint>

#include "rooms/SharedVars.h"

class CRoom;
class CScene;

namespace room10002 {

// The room's page (its door to room 0x10003, its came-from flag and what
// rooms 0x20001 and 0x20005 read are shared).
constexpr uint32_t kLeftPairOpen = 0x20002;
constexpr uint32_t kTookA0006 = 0x20003;
constexpr uint32_t kTookA0007 = 0x20004;
constexpr uint32_t kTookA0005 = 0x20005;
constexpr uint32_t kGaveThreeItems = 0x20006;
constexpr uint32_t kStepOutDue = 0x20007;
constexpr uint32_t kPlacedA0005 = 0x20008;
constexpr uint32_t kPlacedA0047 = 0x20009;
constexpr uint32_t kPlacedA0045 = 0x2000A;
constexpr uint32_t kPlacedA0004 = 0x2000B;
constexpr uint32_t kReceptacleRan = 0x2000C;
constexpr uint32_t kPictureReplaced = 0x2000F;
constexpr uint32_t kSlotMade = 0x20010;
constexpr uint32_t kDepartureDue = 0x20014;

constexpr uint32_t kTrack = kAreaTrack10002;
constexpr int kLoopStart = 24018;
constexpr int kLoopEnd = 151980;
constexpr uint32_t kNextRoom = 0x10003;

// Objects: a character of one clip first.
constexpr uint32_t kGroup = 0x100001;
constexpr uint32_t kGroupClip = 0x20211;
constexpr uint32_t kDoorClosed = 0x20207;
constexpr uint32_t kDoorOpenClip = 0x2020E;
constexpr uint32_t kLeftClosed = 0x20206;
constexpr uint32_t kLeftOpenClip = 0x2020F;
constexpr uint32_t kArrivalA = 0x20208;
constexpr uint32_t kArrivalB = 0x20209;
constexpr uint32_t kArrivalC = 0x2020A;
constexpr uint32_t kArrivalD = 0x2020B;
constexpr uint32_t kDoubleFirst = 0x2020C;
constexpr uint32_t kDoubleSecond = 0x2020D;
constexpr uint32_t kReceptacleClip = 0x20210;
constexpr uint32_t kFrameSoundClip = 0x20201;
constexpr uint32_t kReplacedClip = 0x20205;
constexpr uint32_t kPictureA0005 = 0x10501;
constexpr uint32_t kPictureA0006 = 0x10502;
constexpr uint32_t kPictureA0007 = 0x10503;
constexpr uint32_t kReplacedPicture = 0x10504;
constexpr uint32_t kDoubleShadow = 0x10505;
constexpr uint32_t kArrivalShadow = 0x10506;
constexpr uint32_t kReceptacle = 0xE0103;
constexpr uint32_t kGiftSpot = 0xE0104;
constexpr uint32_t kSpotA0001 = 0xE010B;
constexpr uint32_t kCoverSpot = 0xE010C;
constexpr uint32_t kSlotSpot = 0xE010D;

// Sounds: of the frame-sound clip's frames 1 and 9, of the replaced clip's
// last frame, of the left pair and the door opening and closing, of the
// receptacle and of the hero double.
constexpr uint32_t kFrameSoundFirst = 0xD0007;
constexpr uint32_t kFrameSoundSecond = 0xD0008;
constexpr uint32_t kReplacedSound = 0xD0002;
constexpr uint32_t kLeftOpenSound = 0xD0003;
constexpr uint32_t kLeftCloseSound = 0xD0004;
constexpr uint32_t kDoorOpenSound = 0xD0005;
constexpr uint32_t kDoorCloseSound = 0xD0006;
constexpr uint32_t kReceptacleSound = 0xD000A;
constexpr uint32_t kDoubleSound = 0xD000B;

// Items.
constexpr uint32_t kItemA0002 = 0xA0002;
constexpr uint32_t kItemA0004 = 0xA0004;
constexpr uint32_t kItemA0009 = 0xA0009;
constexpr uint32_t kItemA0006 = 0xA0006;
constexpr uint32_t kItemA0007 = 0xA0007;
constexpr uint32_t kItemA0005 = 0xA0005;
constexpr uint32_t kItemA0008 = 0xA0008;
constexpr uint32_t kItemA0001 = 0xA0001;
constexpr uint32_t kItemA0003 = 0xA0003;
constexpr uint32_t kItemA0021 = 0xA0021;

// The line after which the hero finds the item by the door; the arrival
// scene has him say it.
constexpr uint32_t kStepOutLine = 2004;

// The two hotspots the receptacle adds, made again by Start from their
// flags: the slot once the first item is in, the cover once it has run.
void MakeSlotSpot(CScene& scene);
void MakeCoverSpot(CScene& scene);
// The receptacle's clip and sound.
void RunReceptacle(CScene& scene);

}  // namespace room10002
