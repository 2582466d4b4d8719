#pragma once
// The fixture of the final room's tests: the room entered as from room
// 0x800007 (the first arrival) or on a later start, and the names its
// tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Room1000001Page.h"
#include "tests/rooms/HeldLine.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room1000001test {

// The ids the room names, by its names.
using namespace ::room1000001;

constexpr uint32_t kRoom = 0x1000001;

using Lines = std::vector<std::string>;

class Room1000001Test : public HeldLineTest<SmallAreaTest> {
 protected:
  void SetUp() override {
    HeldLineTest::SetUp();
    quiet = {"room 0x1000001", "track 0xc0018 fade 1 loop 28-134427"};
  }
  // A later start (the hero has arrived before), with the variables set,
  // and one frame on; the journal starts after it.
  void Enter(VarValues vars = {}) {
    vars.insert(vars.begin(), {VarFinalRoomVisited, 1});
    RunScenario({.name = "enter", .room = kRoom, .vars = vars});
    Frame();
    journal.clear();
  }
  // Frames until the hook thread is free again (false after `limit`).
  bool RunUntilHookDone(int limit = 400) {
    return RunUntil([&] { return !HookBusy(); }, limit);
  }
};

}  // namespace kit::room1000001test
