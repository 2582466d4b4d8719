#pragma once
// Room 0x400005's own page of variables and the objects its scripts name.
#include <cstdint>

#include "platform/Types.h"

class CRoom;
class CScene;

namespace room400005 {

constexpr uint32_t kPicture61Taken = 0x1B0004;
// Set by the game-wide item script once it made item 0xA02E3.
constexpr uint32_t kPicture62Gives2E3 = 0x1B0006;

// The closed passage, the blocked animations and the ambient clip.
constexpr uint32_t kPassage = 0x21A01;
constexpr uint32_t kBlocked0 = 0x21A02;
constexpr uint32_t kBlocked2 = 0x21A03;
constexpr uint32_t kBlocked1 = 0x21A04;
constexpr uint32_t kAmbient = 0x21A05;
// The machine: a group of three stages.
constexpr uint32_t kMachine = 0x100361;
constexpr uint32_t kMachineRest = 0x21A07;
constexpr uint32_t kMachineSecond = 0x21A08;
constexpr uint32_t kMachineThird = 0x21A06;
// The clips shown in the hero's place.
constexpr uint32_t kDoubleB3 = 0x21A09;
constexpr uint32_t kDoubleA3 = 0x21A0A;
constexpr uint32_t kDoubleB2 = 0x21A0B;
constexpr uint32_t kDoubleA2 = 0x21A0C;
constexpr uint32_t kDouble1 = 0x21A0D;
// The pictures taken as items, and the shadow of the hero clips.
constexpr uint32_t kPicture61 = 0x10861;
constexpr uint32_t kPicture62 = 0x10862;
constexpr uint32_t kPicture63 = 0x10863;
constexpr uint32_t kShadow = 0x10864;

constexpr uint32_t kMachineSound = 0xD0301;
constexpr uint32_t kBlockedSound = 0xD0302;
constexpr uint32_t kOpeningSound = 0xD0303;
constexpr uint32_t kOpenedSound = 0xD0304;
constexpr uint32_t kBlockedSound2 = 0xD0305;

constexpr uint32_t kHotspot01 = 0xE1901;

constexpr uint32_t kClosedMap = 0x60022;
constexpr uint32_t kOpenMap = 0x60028;

// Items: those of the three pictures (the second gives one of two), those
// the machine takes and what it makes of them, the one that opens the
// passage and the one a line turns by hand.
constexpr uint32_t kItemA02E1 = 0xA02E1;
constexpr uint32_t kItemA02E2 = 0xA02E2;
constexpr uint32_t kItemA02E3 = 0xA02E3;
constexpr uint32_t kItemA02E4 = 0xA02E4;
constexpr uint32_t kItemA02E5 = 0xA02E5;
constexpr uint32_t kItemA02E6 = 0xA02E6;
constexpr uint32_t kItemA02E7 = 0xA02E7;
constexpr uint32_t kItemA02E8 = 0xA02E8;
constexpr uint32_t kItemA02E9 = 0xA02E9;
constexpr uint32_t kItemA02EA = 0xA02EA;
constexpr uint32_t kItemA02EB = 0xA02EB;
constexpr uint32_t kItemA02EC = 0xA02EC;
constexpr uint32_t kItemA02ED = 0xA02ED;

// Where picture 0x10862 lies in the open passage.
constexpr POINT kPicture62InPassage = {200, 157};

// The machine's turns: the one of the items turned into 0xA02E5, the one of
// those turned into 0xA02E6, and the one a line plays without the machine
// running.
enum class MachineTurn { kA, kB, kByHand };
// The hero, played by the clips in his place, brings the used item to the
// machine and takes what it made of it.
void TurnOnMachine(CRoom& room, MachineTurn turn, uint32_t used);
// Line 26109: the hero, played by the clips in his place, climbs into the
// passage, leaves picture 0x10862 there and opens it.
void OpenPassage(CRoom& room);

// Picture 0x10862 lies in the open passage, shown and no longer tappable.
void PutPicture62InPassage(CScene& scene);
// The open passage: picture 0x10862 in it, the passage clip at its last
// frame, neither tappable, and the open walk map.
void ShowPassageOpen(CScene& scene);
// The open walk map with its two bands.
void UseOpenWalkMap(CScene& scene);

}  // namespace room400005
