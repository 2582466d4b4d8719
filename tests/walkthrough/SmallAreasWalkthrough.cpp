// The walkthrough of the small areas, reached from the travel map: room
// 0x40001, the only room of area 0x4, and room 0x80001 of area 0x8.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

// The area's names apart from the other areas' files, which share a unity
// batch with this one.
namespace small_areas {
namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kTravelMap = 0x22500;
constexpr uint32_t kRoom40001 = 0x21000;
constexpr uint32_t kRoom80001 = 0x21100;

// From the map to room 0x40001. The watcher on the left, asked to rest,
// turns to its second state once the talk is over, and the hero remarks on
// it; the keeper on the right answers a question, which raises one of the
// conditions of the switch of its lines.
Stage Room40001() {
  StageBuilder b("room40001");
  b.InRoom(kTravelMap);
  b.Tap(77, 72, 150);  // the map's place of room 0x40001
  b.InRoom(kRoom40001);
  b.Talk(80, 120, 100);
  b.Sees("Hm?", 40);
  b.Sees("You may rest now.", 60);
  b.Sees("Line 1 of 16164", 100);
  // Over to the keeper, who is asked who built the room.
  b.Tap(300, 200, 150);
  b.Converse(200, 105, 50, "Ask, then.", 0, 4, "Who built this?");
  return b.SaveAndQuit({0x40001, {{0x10000F, 1}, {0x100008, 0}, {0x10000B, 1}, {0x100007, 1}}, {}});
}

// Back to the map through room 0x40001's left edge (the view follows the
// hero there first) and on to room 0x80001 by the map's second point, which
// the map chose after a visit that did not come from area 0x10.
Stage Room80001() {
  StageBuilder b("room80001");
  b.InRoom(kRoom40001);
  b.Tap(5, 120, 150);
  b.Tap(5, 120, 150);  // the left edge
  b.InRoom(kTravelMap);
  b.Tap(140, 72, 150);  // the map's place of room 0x80001
  b.InRoom(kRoom80001);
  return b.SaveAndQuit(
      {0x80001, {{0x110002, 1}, {0x110003, 0}, {0x110004, 1}, {0x100007, 0}, {0x10002, 0}}, {}});
}

}  // namespace
}  // namespace small_areas

std::vector<Stage> SmallAreasStages() {
  return {small_areas::Room40001(), small_areas::Room80001()};
}

}  // namespace walk
