#pragma once
// The fixture of room 0x800001's tests: the room entered from the hub with
// the variables set, the hub's item and the area's track defined, and the
// names its tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/last_chapter/Room800001Page.h"
#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800001test {

constexpr uint32_t kRoom = 0x800001;
using area80::kFormerItem;
using area80::kTimedItem;
using ::room800001::kCharacter;
using ::room800001::kCharacterBehind;
using ::room800001::kCharacterInFront;
using ::room800001::kIdleChainEnds;
using ::room800001::kItemA0321;
using ::room800001::kItemA0344;
using ::room800001::kLeaveFor800006;
using ::room800001::kListen;
using ::room800001::kShadow;
using ::room800001::kSpot;
using ::room800001::kStage5;
using ::room800001::kTakenObject;

constexpr uint32_t kStages[] = {::room800001::kStage1,
                                ::room800001::kStage2,
                                ::room800001::kStage3,
                                ::room800001::kStage4,
                                kStage5,
                                ::room800001::kStage6};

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
    EnterFrom(kRoom, VarCameFromHub, vars);
    m_state.DefineItem(kItemA0344, 0x40321);
  }
};

}  // namespace kit::room800001test
