#pragma once
// Room 0x400006 on the room kit: the identifiers its tests name, written
// down apart from the room's own, and the fixture that enters it with room
// 0x400005's track defined.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/Timer.h"
#include "tests/kit/RoomKit.h"

namespace kit::room400006test {

using Lines = std::vector<std::string>;

constexpr uint32_t kRoom = 0x400006;
constexpr uint32_t kCameFrom = 0x1C0001;
constexpr uint32_t kRemark = 0x1C0002;
constexpr uint32_t kWants27003 = 0x1C0003;
constexpr uint32_t kWants27005 = 0x1C0004;
constexpr uint32_t kWants27013 = 0x1C0005;
constexpr uint32_t kWantsIdle = 0x1C0006;
constexpr uint32_t kHidden = 0x1C0007;
constexpr uint32_t kRestart = 0x1C0008;
constexpr uint32_t kPoseVar = 0x1C0009;
constexpr uint32_t kLastSwitch = 0x1C0013;
constexpr uint32_t kGone = 0x1C0014;
constexpr uint32_t kMayLeave = 0x1C0015;
constexpr uint32_t kWants27075 = 0x1C0016;
constexpr uint32_t kWants27076 = 0x1C0017;
constexpr uint32_t kWants27078 = 0x1C0018;
constexpr uint32_t kWants27082 = 0x1C0019;
constexpr uint32_t kWantsFirstHidden = 0x1C001A;
constexpr uint32_t kArrived = 0x1C001C;
constexpr uint32_t kPictureIn = 0x1C001D;
constexpr uint32_t kIdleTaken = 0x1C001E;
constexpr uint32_t kBehind = 0x1C001F;
constexpr uint32_t kInFront = 0x1C0020;
constexpr uint32_t kFrom400005 = 0x1B0001;
constexpr uint32_t kStory13 = 0xE0000013;
constexpr uint32_t kPhase2Of400001 = 0x170005;

constexpr uint32_t kFirst = 0x100381;
constexpr uint32_t kSecond = 0x100382;
constexpr uint32_t kPicture = 0x10881;
constexpr uint32_t kNiche = 0xE1A03;
constexpr uint32_t kHidingPlace = 0xE1A04;
constexpr uint32_t kTimer = 0xF0001;
constexpr uint32_t kPose = 0x21B20;
constexpr uint32_t kIdlePose = 0x21B14;
constexpr uint32_t kArrivalClip = 0x21B02;
constexpr uint32_t kRestClip = 0x21B03;
constexpr uint32_t kFirstPlace = 0x21B04;

class Room400006Test : public RoomKit {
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
  CTimer* Timer() { return dynamic_cast<CTimer*>(Scene().FindObject(kTimer)); }
  // The chatter timer runs out at once: stopped and started for no time.
  void ExpireChatterTimer() {
    ASSERT_NE(Timer(), nullptr);
    Timer()->Stop();
    Timer()->Start(0);
  }
};

}  // namespace kit::room400006test
