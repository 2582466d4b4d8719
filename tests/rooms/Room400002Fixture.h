#pragma once
// What the tests of room 0x400002 name: its variables and those of its
// neighbours it reads, its characters, the spot and its items, and the
// fixture that enters it.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Room400002Page.h"
#include "tests/rooms/HeldLine.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room400002 {

// The ids the room names, by its names.
using namespace ::room400002;

constexpr uint32_t kRoom = 0x400002;

using Lines = std::vector<std::string>;
using ItemList = std::vector<uint32_t>;

// Room 0x400001's track defined, as that room does, and the room's own
// ambient sound left out of the journal.
class Room400002Fixture : public HeldLineTest<SmallAreaTest> {
 protected:
  void SetUp() override {
    HeldLineTest::SetUp();
    tracks = {{0xC000F, 0x200000F}};
    quiet = {"room 0x400002", "sound 0xd02c2"};
  }
};

}  // namespace kit::room400002
