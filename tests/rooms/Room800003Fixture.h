#pragma once
// The fixture of room 0x800003's tests: the room entered from the hub with
// the variables set, and the names its tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800003test {

constexpr uint32_t kRoom = 0x800003;
constexpr uint32_t kCameFrom = 0x200001;
constexpr uint32_t kConditionA = 0x200003;
constexpr uint32_t kConditionB = 0x200004;
constexpr uint32_t kConditionC = 0x200005;
constexpr uint32_t kFirstArrivalPlayed = 0x200006;
constexpr uint32_t kBackFromConversationB = 0x200007;
constexpr uint32_t kScene30150 = 0x200008;
constexpr uint32_t kTakeOverPending = 0x200009;
constexpr uint32_t kLine30156Pending = 0x20000A;
constexpr uint32_t kGaveA0363 = 0x20000B;
constexpr uint32_t kWakeUpBegun = 0x20000C;
constexpr uint32_t kFrom400001 = 0x170001;
constexpr uint32_t kFromHub = 0x1E0001;
constexpr uint32_t kConversationBDone = 0x240008;
constexpr uint32_t kTimerOn = 0x1D0002;
constexpr uint32_t kTimerArmed = 0x1D0006;
constexpr uint32_t kTimerExpired = 0x1D0007;
constexpr uint32_t kTimerMs = 0x1D0009;

constexpr uint32_t kCharacterA = 0x1003E1;
constexpr uint32_t kCharacterB = 0x1003E2;
constexpr uint32_t kHeroDouble = 0x1003E6;
constexpr uint32_t kDoubleStanding = 0x21E12;
constexpr uint32_t kDoubleGettingUp = 0x21E13;
constexpr uint32_t kAmbient = 0x21E10;
constexpr uint32_t kIdleA = 0x21E02;
constexpr uint32_t kIdleB = 0x21E0E;
constexpr uint32_t kListenB = 0x21E0B;
constexpr uint32_t kListenBLater = 0x21E0C;
constexpr uint32_t kSceneB = 0x21E05;
constexpr uint32_t kSceneBPartner = 0x21E06;
constexpr uint32_t kStandsB = 0x21E0A;

constexpr uint32_t kTimedItem = 0xA0323;
constexpr uint32_t kFormerItem = 0xA0322;
constexpr uint32_t kItemA0362 = 0xA0362;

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
    EnterFrom(kRoom, kFromHub, vars);
  }
  // Room 0x400001's departure as it leaves the scene: input off and the
  // screen frozen; then into this room.
  void ArriveFirst(const VarValues& vars, const std::vector<uint32_t>& items) {
    StartGame();
    for (const auto& [id, value] : vars) SetVar(id, value);
    SetVar(kFrom400001, 1);
    for (uint32_t item : items) Scene().AddItem(item);
    Scene().EnableInput(0, 1);
    Scene().ShowCursor(0, 1);
    Scene().FreezeScreen(1);
    ChangeRoom(kRoom);
  }
};

}  // namespace kit::room800003test
