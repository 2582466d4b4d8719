#pragma once
// What the tests of room 0x800002, the hub of area 0x80, name: its
// variables and those of its neighbours it reads, its characters, and the
// fixture that enters it.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800002 {

constexpr uint32_t kRoom = 0x800002;
constexpr uint32_t kCameFrom = 0x1E0001;
constexpr uint32_t kTaken108C9 = 0x1E0002;
constexpr uint32_t kTaken108C6 = 0x1E0003;
constexpr uint32_t kTaken108C3 = 0x1E0004;
constexpr uint32_t kTaken108C2 = 0x1E0005;
constexpr uint32_t kExitMiddle = 0x1E0006;
constexpr uint32_t kExitRight = 0x1E0007;
constexpr uint32_t kUncovered = 0x1E0008;
constexpr uint32_t kLookB = 0x1E0009;
constexpr uint32_t kChanged = 0x1E000C;
constexpr uint32_t kScene29162 = 0x1E000D;
constexpr uint32_t kLookARequest = 0x1E000E;
constexpr uint32_t kLookBRequest = 0x1E000F;
constexpr uint32_t kLookA = 0x1E0010;
constexpr uint32_t kHeroRight = 0x1E0011;
constexpr uint32_t kHeroLeft = 0x1E0012;
constexpr uint32_t kStaged = 0x1E0013;
constexpr uint32_t kADone = 0x240007;
constexpr uint32_t kBDone = 0x240008;
constexpr uint32_t kRequestA = 0x240005;
constexpr uint32_t kRequestB = 0x240006;
constexpr uint32_t kFrom800001 = 0x1D0001;
constexpr uint32_t kFrom800003 = 0x200001;
constexpr uint32_t kScene30150 = 0x200008;
constexpr uint32_t kFinalCall = 0x200002;
constexpr uint32_t kFrom800005First = 0x230001;
constexpr uint32_t kFrom800005Second = 0x230002;
constexpr uint32_t kFrom800005 = 0x230003;
constexpr uint32_t kTimerOn = 0x1D0002;
constexpr uint32_t kTimerArmed = 0x1D0006;
constexpr uint32_t kTimerExpired = 0x1D0007;
constexpr uint32_t kTimerMs = 0x1D0009;
constexpr uint32_t kTimedItem = 0xA0323;
constexpr uint32_t kFormerItem = 0xA0322;

constexpr uint32_t kC1 = 0x1003C1;
constexpr uint32_t kC2 = 0x1003C2;
constexpr uint32_t kC3 = 0x1003C3;
constexpr uint32_t kC4 = 0x1003C4;
constexpr uint32_t kC5 = 0x1003C5;
constexpr uint32_t kC6 = 0x1003C6;
constexpr uint32_t kC7 = 0x1003C7;
constexpr uint32_t kDoor = 0xE1C04;

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

// The hub defines its own tracks; the area's timed items are room
// 0x800001's, defined here for the rows that carry them.
class Room800002Fixture : public Area80RoomTest {
 protected:
  void SetUp() override {
    Area80RoomTest::SetUp();
    tracks = {};
    quiet = {"room 0x800002"};
  }
  // A line hook as a display posts it, and frames until it is done.
  void HookDone(bool before, uint32_t textId, int lineIndex) {
    Hook(before, textId, lineIndex, 1);
    CRoom* room = Scene().GetRoomManager()->GetCurrentRoom();
    ASSERT_TRUE(RunUntil([room] { return !room->IsHookThreadDetached(); }, 400));
    Frame();
  }
  // With icons of the hub's own, since room 0x800001's are not in its
  // archive.
  void DefineTimedItems() {
    m_state.DefineItem(kTimedItem, 0x40346);
    m_state.DefineItem(kFormerItem, 0x40345);
  }
};

}  // namespace kit::room800002
