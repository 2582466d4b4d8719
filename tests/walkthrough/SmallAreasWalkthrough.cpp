// The walkthrough of the small areas, reached from the travel map: room
// 0x40001, the only room of area 0x4.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

// The area's names apart from the other areas' files, which share a unity
// batch with this one.
namespace small_areas {
namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kTravelMap = 0x22500;
constexpr uint32_t kRoom40001 = 0x21000;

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

}  // namespace
}  // namespace small_areas

std::vector<Stage> SmallAreasStages() { return {small_areas::Room40001()}; }

}  // namespace walk
