#pragma once
// Room 0x400005 on the room kit: the identifiers its tests name, written
// down apart from the room's own, and the fixture that enters it with room
// 0x400003's track defined.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/last_chapter/Room400005Page.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/QuietTexts.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room400005test {

// The ids the room names, by its names.
using namespace ::room400005;

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x400005;

class Room400005Test : public QuietTextsTest {
 protected:
  void SetUp() override {
    QuietTextsTest::SetUp();
    tracks.push_back({0xC0010, 0x2000010});
  }
  // Into the room from a fresh game with the variables, the hero placed
  // where given; a frame, and the journal starts after it.
  void Enter(const VarValues& vars = {}, std::optional<HeroPlace> hero = {}) {
    RunScenario({.name = "enter", .room = kRoom, .vars = vars, .hero = hero});
    Frame();
    journal.clear();
  }
  bool Shown(uint32_t id) const { return Object(id).visible; }
  // Frames until `done`, recording each of `ids` as it comes into view.
  std::vector<uint32_t> Watch(const std::vector<uint32_t>& ids, const std::function<bool()>& done,
                              int limit = 600) {
    std::vector<uint32_t> seen;
    EXPECT_TRUE(RunUntil(
        [&] {
          for (uint32_t id : ids) {
            if (Shown(id) && (seen.empty() || seen.back() != id)) seen.push_back(id);
          }
          return done();
        },
        limit));
    return seen;
  }
  bool ScriptIdle() { return !Scene().GetRoomManager()->GetCurrentRoom()->IsEventThreadDetached(); }
};

}  // namespace kit::room400005test
