#pragma once
// Room 0x400005 on the room kit: the identifiers its tests name, written
// down apart from the room's own, and the fixture that enters it with room
// 0x400003's track defined.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "world/Room.h"
#include "world/RoomManager.h"

namespace kit::room400005test {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x400005;
constexpr uint32_t kCameFrom = 0x1B0001;
constexpr uint32_t kTook63 = 0x1B0002;
constexpr uint32_t kTook62 = 0x1B0003;
constexpr uint32_t kTook61 = 0x1B0004;
constexpr uint32_t kOpen = 0x1B0005;
constexpr uint32_t kGives2E3 = 0x1B0006;
constexpr uint32_t kVariant = 0x1B000C;
constexpr uint32_t kFrom400003 = 0x190001;
constexpr uint32_t kFrom400006 = 0x1C0001;
constexpr uint32_t kRemarkPending = 0x1C0002;

constexpr uint32_t kPassage = 0x21A01;
constexpr uint32_t kBlocked0 = 0x21A02;
constexpr uint32_t kBlocked2 = 0x21A03;
constexpr uint32_t kBlocked1 = 0x21A04;
constexpr uint32_t kMachine = 0x100361;
constexpr uint32_t kRest = 0x21A07;
constexpr uint32_t kSecond = 0x21A08;
constexpr uint32_t kThird = 0x21A06;
constexpr uint32_t kPicture61 = 0x10861;
constexpr uint32_t kPicture62 = 0x10862;
constexpr uint32_t kPicture63 = 0x10863;
constexpr uint32_t kShadow = 0x10864;

class Room400005Test : public RoomKit {
 protected:
  void SetUp() override {
    RoomKit::SetUp();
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
