#pragma once
// The fixture of room 0x400001's tests: the room entered from room
// 0x400002 with the variables set, the items of other rooms it uses
// defined, and the names its tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room400001test {

constexpr uint32_t kRoom = 0x400001;
constexpr uint32_t kCameFrom = 0x170001;
constexpr uint32_t kDeliveredA02AC = 0x170002;
constexpr uint32_t kDeliveredA0284 = 0x170003;
constexpr uint32_t kDeliveredA0285 = 0x170004;
constexpr uint32_t kPhase2 = 0x170005;
constexpr uint32_t kPictureGone = 0x170006;
constexpr uint32_t kDeliveryMade = 0x170007;
constexpr uint32_t kLeaveArea = 0x170008;
constexpr uint32_t kPhase2Seen = 0x17000A;
constexpr uint32_t kFrom400002 = 0x180001;
constexpr uint32_t kJourney = 0xE0005;
constexpr uint32_t kCountdownMs = 0xE0000021;

constexpr uint32_t kCharacter = 0x100301;
constexpr uint32_t kIdleFirst = 0x21701;
constexpr uint32_t kIdleSecond = 0x21705;
constexpr uint32_t kSecondPlace = 0x21707;
constexpr uint32_t kSceneOf23120 = 0x2170E;
constexpr uint32_t kPlace = 0xE1601;
constexpr uint32_t kFaced = 0xE1604;
constexpr uint32_t kIdleSound = 0xD02A2;

constexpr uint32_t kCountdownItem = 0xA0281;
constexpr uint32_t kItemA00C3 = 0xA00C3;
constexpr uint32_t kItemA00A3 = 0xA00A3;
constexpr uint32_t kItemA0282 = 0xA0282;
constexpr uint32_t kItemA0283 = 0xA0283;
constexpr uint32_t kItemA0284 = 0xA0284;
constexpr uint32_t kItemA0285 = 0xA0285;
constexpr uint32_t kItemA0286 = 0xA0286;
constexpr uint32_t kItemA02AC = 0xA02AC;

using Lines = std::vector<std::string>;

class Room400001Test : public SmallAreaTest {
 protected:
  void SetUp() override {
    SmallAreaTest::SetUp();
    quiet = {"room 0x400001", "sound 0xd02a1"};
  }
  // From room 0x400002, with the variables set; item 0xA02AC, another
  // room's, defined.
  void Enter(const VarValues& vars = {}) {
    EnterFrom(kRoom, kFrom400002, vars);
    m_state.DefineItem(kItemA02AC, 0x40286);
  }
};

}  // namespace kit::room400001test
