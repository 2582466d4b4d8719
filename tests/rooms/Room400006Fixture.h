#pragma once
// Room 0x400006 on the room kit: the identifiers its tests name, written
// down apart from the room's own, and the fixture that enters it with room
// 0x400005's track defined.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/Timer.h"
#include "rooms/SharedVars.h"
#include "rooms/StoryFlags.h"
#include "rooms/last_chapter/Room400006Page.h"
#include "tests/rooms/HeldLine.h"
#include "tests/rooms/SmallAreaTest.h"

namespace kit::room400006test {

// The ids the room names, by its names.
using namespace ::room400006;

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x400006;

class Room400006Test : public HeldLineTest<SmallAreaTest> {
 protected:
  void SetUp() override {
    HeldLineTest::SetUp();
    tracks.push_back({0xC0010, 0x2000010});
  }
  // Into the room from a fresh game with the variables, the hero placed
  // where given; a frame, and the journal starts after it.
  void Enter(const VarValues& vars = {}, std::optional<HeroPlace> hero = {}) {
    RunScenario({.name = "enter", .room = kRoom, .vars = vars, .hero = hero});
    Frame();
    journal.clear();
  }
  CTimer* Timer() { return dynamic_cast<CTimer*>(Scene().FindObject(kChatterTimer)); }
  // The chatter timer runs out at once: stopped and started for no time.
  void ExpireChatterTimer() {
    ASSERT_NE(Timer(), nullptr);
    Timer()->Stop();
    Timer()->Start(0);
  }
};

}  // namespace kit::room400006test
