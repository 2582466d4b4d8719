#pragma once
// What the tests of room 0x400002 name: its variables and those of its
// neighbours it reads, its characters, the spot and its items, and the
// fixture that enters it.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "tests/kit/RoomKit.h"

namespace kit::room400002 {

constexpr uint32_t kRoom = 0x400002;
constexpr uint32_t kCameFrom = 0x180001;
constexpr uint32_t kWayOpen = 0x180002;
constexpr uint32_t kSpotEmptied = 0x180003;
constexpr uint32_t kPhase2 = 0x180004;
constexpr uint32_t kTaken10821 = 0x180005;
constexpr uint32_t kTaken10825 = 0x180006;
constexpr uint32_t kTaken10824 = 0x180007;
constexpr uint32_t kPending24099 = 0x180008;
constexpr uint32_t kPending24100 = 0x180009;
constexpr uint32_t kPendingClip = 0x18000A;
constexpr uint32_t kFirstPair = 0x18000B;
constexpr uint32_t kOnSpot = 0x18000C;
constexpr uint32_t kPendingDeparture = 0x18000D;
constexpr uint32_t kGaveA3 = 0x180013;
constexpr uint32_t kGaveA5 = 0x180014;
constexpr uint32_t kFrom400001 = 0x170001;
constexpr uint32_t kFrom400003 = 0x190001;
constexpr uint32_t kPhase400001 = 0x170005;
constexpr uint32_t kPhase400001Seen = 0x17000A;
constexpr uint32_t kCountdownMs = 0xE0000021;
constexpr uint32_t kFirst = 0x100322;
constexpr uint32_t kSecond = 0x100321;
constexpr uint32_t kVoice = 0x100323;
constexpr uint32_t kSpot = 0xE1701;
constexpr uint32_t kSpotObject = 0x10827;
constexpr uint32_t kSpotPicture = 0x10828;
constexpr uint32_t kItemSpot = 0xA02A1;
constexpr uint32_t kItemBrought = 0xA0169;

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

// Room 0x400001's track defined, as that room does, and the room's own
// ambient sound left out of the journal.
class Room400002Fixture : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
    tracks = {{0xC000F, 0x200000F}};
    quiet = {"room 0x400002", "sound 0xd02c2"};
  }
};

}  // namespace kit::room400002
