#pragma once
// The fixture of room 0x400001's tests: the room entered from room
// 0x400002 with the variables set, the items of other rooms it uses
// defined, and the names its tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Countdown.h"
#include "rooms/last_chapter/Room400001Page.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room400001test {

// The ids the room names, by its names.
using namespace ::room400001;

constexpr uint32_t kRoom = 0x400001;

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
    EnterFrom(kRoom, kCameFrom400002, vars);
    m_state.DefineItem(kItemA02AC, 0x40286);
  }
};

}  // namespace kit::room400001test
