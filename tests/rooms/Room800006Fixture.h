#pragma once
// The fixture of room 0x800006's tests: the names its tests share, and the
// room entered from room 0x800001 or the hub with the variables set.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Room800006Page.h"
#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800006test {

constexpr uint32_t kRoom = 0x800006;
using ::room800006::kDouble33100;
using ::room800006::kDouble33103;
using ::room800006::kFrame;
using ::room800006::kFrameBroughtOut;
using ::room800006::kFrameTaken;
using ::room800006::kHub;
using ::room800006::kIdlerA;
using ::room800006::kIdlerB;
using ::room800006::kLine33099Heard;
using ::room800006::kPicture;
using ::room800006::kPictureTaken;
using ::room800006::kPose1;
using ::room800006::kPose2;
using ::room800006::kResting;
using ::room800006::kScene33100Played;
using ::room800006::kShadow;
using ::room800006::kShelf;
using ::room800006::kSpeaker;
using ::room800006::kSpeakerListen;
using ::room800006::kTurning;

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
