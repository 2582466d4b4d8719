#pragma once
// The fixture of room 0x800001's tests: the room entered from the hub with
// the variables set, the hub's item and the area's track defined, and the
// names its tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800001test {

constexpr uint32_t kRoom = 0x800001;
constexpr uint32_t kCameFrom = 0x1D0001;
constexpr uint32_t kTimerOn = 0x1D0002;
constexpr uint32_t kBehind = 0x1D0003;
constexpr uint32_t kInFront = 0x1D0004;
constexpr uint32_t kLeaveFor800006 = 0x1D0005;
constexpr uint32_t kTimerArmed = 0x1D0006;
constexpr uint32_t kTimerExpired = 0x1D0007;
constexpr uint32_t kIdleChainEnds = 0x1D0008;
constexpr uint32_t kTimerMs = 0x1D0009;
constexpr uint32_t kFromHub = 0x1E0001;
constexpr uint32_t kStoryFlag10 = 0xE0000010;

constexpr uint32_t kCharacter = 0x1003A1;
constexpr uint32_t kStages[] = {0x21C08, 0x21C07, 0x21C0B, 0x21C05, 0x21C06, 0x21C0C};
constexpr uint32_t kStage5 = 0x21C06;
constexpr uint32_t kListen = 0x21C0D;
constexpr uint32_t kTakenObject = 0x108A1;
constexpr uint32_t kShadow = 0x108A2;
constexpr uint32_t kSpot = 0xE1B02;

constexpr uint32_t kItemA0321 = 0xA0321;
constexpr uint32_t kFormerItem = 0xA0322;
constexpr uint32_t kTimedItem = 0xA0323;
constexpr uint32_t kItemA0344 = 0xA0344;

using Lines = std::vector<std::string>;

class Room800001Test : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    quiet = {"room 0x800001"};
    // The area's track, which the hub defines; any music entry plays here.
    tracks.push_back({0xC0012, 0x2000002});
  }
  // From the hub, with the variables set; the hub's item 0xA0344 defined.
  void Enter(const VarValues& vars = {}) {
    EnterFrom(kRoom, kFromHub, vars);
    m_state.DefineItem(kItemA0344, 0x40321);
  }
};

}  // namespace kit::room800001test
