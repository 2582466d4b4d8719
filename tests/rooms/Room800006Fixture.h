#pragma once
// The fixture of room 0x800006's tests: the names its tests share, and the
// room entered from room 0x800001 or the hub with the variables set.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800006test {

constexpr uint32_t kRoom = 0x800006;
constexpr uint32_t kHub = 0x800002;
constexpr uint32_t kOwnFlag = 0x240001;
constexpr uint32_t kPictureTaken = 0x240002;
constexpr uint32_t kFrameBroughtOut = 0x240003;
constexpr uint32_t kFrameTaken = 0x240004;
constexpr uint32_t kScene33100Played = 0x240009;
constexpr uint32_t kLine33099Heard = 0x24000A;
constexpr uint32_t kPose1 = 0x24000B;
constexpr uint32_t kPose2 = 0x24000C;

constexpr uint32_t kIdlerA = 0x100441;
constexpr uint32_t kIdlerB = 0x100442;
constexpr uint32_t kSpeaker = 0x100446;
constexpr uint32_t kResting = 0x22105;
constexpr uint32_t kTurning = 0x2210A;
constexpr uint32_t kSpeakerListen = 0x2210D;
constexpr uint32_t kDouble33103 = 0x2210C;
constexpr uint32_t kDouble33100 = 0x2210E;
constexpr uint32_t kFrame = 0x10941;
constexpr uint32_t kPicture = 0x10942;
constexpr uint32_t kShadow = 0x10943;
constexpr uint32_t kShelf = 0xE200D;

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

class Room800006Test : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    tracks.push_back({0xC0012, 0x2000012});
    quiet = {"room 0x800006"};
  }
  // A later visit from the hub (pose 2), with the variables set and the
  // hero put where given; the journal starts after the first frame.
  void Enter(const VarValues& vars = {}, std::optional<Point> heroAt = {}) {
    VarValues all = vars;
    all.push_back({VarCameFromHub, 1});
    EnterRoomWith(kRoom, all, heroAt);
  }
  bool HookThreadBusy() {
    return Scene().GetRoomManager()->GetCurrentRoom()->IsHookThreadDetached() != 0;
  }
};

}  // namespace kit::room800006test
