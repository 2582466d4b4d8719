#pragma once
// Room 0x800006's own page of variables and the objects its scripts name.
#include <cstdint>

#include "platform/Types.h"

class CScene;

namespace room800006 {

// Picture 0x10942 taken; picture 0x10941 brought out by line 33103 and
// taken by line 33074.
constexpr uint32_t kPictureTaken = 0x240002;
constexpr uint32_t kFrameBroughtOut = 0x240003;
constexpr uint32_t kFrameTaken = 0x240004;
// The scene after line 33100 has played; line 33099 has been heard. The
// second of the two to come leads to line 33125, the first to 33121.
constexpr uint32_t kScene33100Played = 0x240009;
constexpr uint32_t kLine33099Heard = 0x24000A;
// The two idle characters' pose: 1 after an arrival from room 0x800001,
// 2 after one from the hub.
constexpr uint32_t kPose1 = 0x24000B;
constexpr uint32_t kPose2 = 0x24000C;

// The two idle characters, each with its pair of clips per pose, and the
// third character, whose clip 0x2210A stands in for its resting clip
// 0x22105 around its lines.
constexpr uint32_t kIdlerA = 0x100441;
constexpr uint32_t kIdlerB = 0x100442;
constexpr uint32_t kSpeaker = 0x100446;
constexpr uint32_t kA1First = 0x22102;
constexpr uint32_t kA1Second = 0x22104;
constexpr uint32_t kA2First = 0x22101;
constexpr uint32_t kA2Second = 0x22103;
constexpr uint32_t kB1First = 0x22107;
constexpr uint32_t kB1Second = 0x22109;
constexpr uint32_t kB2First = 0x22106;
constexpr uint32_t kB2Second = 0x22108;
constexpr uint32_t kResting = 0x22105;
constexpr uint32_t kTurning = 0x2210A;
constexpr uint32_t kSpeakerSpeaks = 0x2210B;
constexpr uint32_t kSpeakerListen = 0x2210D;
// The hero doubles of line 33103 and of the scene after line 33100, and
// their shadow.
constexpr uint32_t kDouble33103 = 0x2210C;
constexpr uint32_t kDouble33100 = 0x2210E;
constexpr uint32_t kShadow = 0x10943;
constexpr POINT kShadowAt33103 = {244, 179};
constexpr POINT kShadowAt33100 = {164, 192};

constexpr uint32_t kFrame = 0x10941;
constexpr uint32_t kPicture = 0x10942;
// The hotspots: the one whose walk point moves once the picture is taken,
// and eighteen that no script names but their set-up.
constexpr uint32_t kHotspot01 = 0xE2001;
constexpr uint32_t kHotspot02 = 0xE2002;
constexpr uint32_t kHotspot03 = 0xE2003;
constexpr uint32_t kHotspot04 = 0xE2004;
constexpr uint32_t kHotspot05 = 0xE2005;
constexpr uint32_t kHotspot06 = 0xE2006;
constexpr uint32_t kHotspot07 = 0xE2007;
constexpr uint32_t kHotspot08 = 0xE2008;
constexpr uint32_t kHotspot09 = 0xE2009;
constexpr uint32_t kHotspot0A = 0xE200A;
constexpr uint32_t kHotspot0B = 0xE200B;
constexpr uint32_t kHotspot0C = 0xE200C;
constexpr uint32_t kShelf = 0xE200D;
constexpr uint32_t kHotspot0E = 0xE200E;
constexpr uint32_t kHotspot0F = 0xE200F;
constexpr uint32_t kHotspot10 = 0xE2010;
constexpr uint32_t kHotspot11 = 0xE2011;
constexpr uint32_t kHotspot12 = 0xE2012;
constexpr uint32_t kHotspot13 = 0xE2013;

constexpr uint32_t kAmbientSound = 0xD03E1;
constexpr uint32_t kSound33099 = 0xD03E2;
constexpr uint32_t kDoubleSound = 0xD03E3;

// The items: given by the picture, by line 33103 in its place, and by
// line 33074; taken by line 33160.
constexpr uint32_t kPictureItem = 0xA03C1;
constexpr uint32_t kExchangedItem = 0xA03C3;
constexpr uint32_t kFrameItem = 0xA03C2;
constexpr uint32_t kItemA0007 = 0xA0007;
constexpr uint32_t kItemA02AB = 0xA02AB;

constexpr uint32_t kHub = 0x800002;

// The shelf's walk point once the picture was taken.
void MoveShelfWalkPoint(CScene& scene);
// The hero's lines: at the left edge, on the arrival from room 0x800001
// and on the return from the hub's conversation A.
constexpr uint32_t kLineLeftEdge = 33118;
constexpr uint32_t kLineFrom800001 = 33130;
constexpr uint32_t kLineBackFromHub = 33132;

}  // namespace room800006
