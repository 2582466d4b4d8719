#pragma once
// What the tests of room 0x800002, the hub of area 0x80, name: its
// variables and those of its neighbours it reads, its characters, and the
// fixture that enters it.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/last_chapter/Room800002Page.h"
#include "tests/rooms/Area80RoomTest.h"

namespace kit::room800002 {

constexpr uint32_t kRoom = 0x800002;
using area80::kFormerItem;
using area80::kTimedItem;
using ::room800002::kChanged108C4;
using ::room800002::kCharacter1;
using ::room800002::kCharacter2;
using ::room800002::kCharacter3;
using ::room800002::kCharacter4;
using ::room800002::kCharacter5;
using ::room800002::kCharacter6;
using ::room800002::kCharacter7;
using ::room800002::kDoorHotspot;
using ::room800002::kHeroLeft;
using ::room800002::kHeroRight;
using ::room800002::kLookAApplied;
using ::room800002::kLookARequest;
using ::room800002::kLookBApplied;
using ::room800002::kLookBRequest;
using ::room800002::kScene29162;
using ::room800002::kTaken108C2;
using ::room800002::kTaken108C3;
using ::room800002::kTaken108C6;
using ::room800002::kTaken108C9;
using ::room800002::kUncovered108C7;
using ::room800002::VarHubConversationOn;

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
