#pragma once
// The fixture of room 0x800003's tests: the room entered from the hub with
// the variables set, and the names its tests share.
#include <gtest/gtest-spi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/last_chapter/Room800003Page.h"
#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800003test {

constexpr uint32_t kRoom = 0x800003;
using area80::kFormerItem;
using area80::kTimedItem;
using ::room800003::kAmbient;
using ::room800003::kBackFromConversationB;
using ::room800003::kCharacterA;
using ::room800003::kCharacterB;
using ::room800003::kDoubleGettingUp;
using ::room800003::kDoubleStanding;
using ::room800003::kFirstArrivalPlayed;
using ::room800003::kHeroDouble;
using ::room800003::kIdleA;
using ::room800003::kIdleB;
using ::room800003::kItemA0362;
using ::room800003::kLine30022ConditionA;
using ::room800003::kLine30022ConditionB;
using ::room800003::kLine30022ConditionC;
using ::room800003::kLine30156Pending;
using ::room800003::kListenB;
using ::room800003::kListenBLater;
using ::room800003::kSceneB;
using ::room800003::kSceneBPartner;
using ::room800003::kStandsB;
using ::room800003::kTakeOverPending;
using ::room800003::kWakeUpBegun;

// The pause of the wake-up, 2000 ms, in frames of 40 ms, counted from the
// first event.
constexpr int kWakeUpFrames = 52;

using Lines = std::vector<std::string>;

class Room800003Test : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    quiet = {"room 0x800003", "sound 0xd0381"};
  }
  // From the hub on a later visit (the first arrival played), with the
  // variables set.
  void Enter(VarValues vars = {}) {
    vars.insert(vars.begin(), {kFirstArrivalPlayed, 1});
    EnterFrom(kRoom, VarCameFromHub, vars);
  }
  // Room 0x400001's departure as it leaves the scene: input off and the
  // screen frozen; then into this room.
  void ArriveFirst(const VarValues& vars, const std::vector<uint32_t>& items) {
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    SetVar(kCameFrom400001, 1);
    for (uint32_t item : items) Scene().AddItem(item);
    Scene().EnableInput(0, 1);
    Scene().ShowCursor(0, 1);
    Scene().FreezeScreen(1);
    ChangeRoom(kRoom);
  }
  // Starts line `line` of `text`, said by the hero while the conversation
  // holds `held`, and returns as it starts: the caller runs the frames.
  void StartHeldLine(uint32_t held, uint32_t text, int line) {
    Lock(held, true);
    EXPECT_NONFATAL_FAILURE(SayHooked(text, line, 0, 0), "still said");
  }
};

}  // namespace kit::room800003test
