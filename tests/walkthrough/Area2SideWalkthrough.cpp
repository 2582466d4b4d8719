// The walkthrough of area 2's side rooms 0x20001, 0x20002, 0x20003 and
// 0x20005, from the hub up to room 0x20001 and on from there.
#include "tests/walkthrough/Walkthrough.h"
#include "tools/lib/StorySaves.h"

namespace walk {

namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kUpperHub = 0x20005;
constexpr uint32_t kRoom20002 = 0x20006;
constexpr uint32_t kRoom20003 = 0x20007;
constexpr uint32_t kRoom20005 = 0x20009;
constexpr uint32_t kLowerHub = 0x2000A;

Stage UpperHub() {
  StageBuilder b("upper-hub");
  b.Tap(118, 40, 100);  // the hub's way up
  b.Sees("Line 1 of 6110", 100);
  b.InRoom(kUpperHub);
  b.Converse(97, 159, 80, "Ask me.", 5, 6, "Tell me all of it.");
  b.Converse(190, 104, 80, "Need something?", 0, 2, "Open the far door.");
  b.Sees("Line 1 of 6062", 60);
  b.Wait(300);
  b.Sees("Line 1 of 6111", 100);
  b.Tap(300, 200, 120);
  b.Converse(229, 158, 80, "I saw it all.", 6, 7, "Tell me everything.");
  b.Wait(60);
  Stage stage = b.SaveAndQuit({0x20001,
                               {{0x6000C, 0},
                                {0x6000D, 1},
                                {0x6000E, 1},
                                {0x6000F, 1},
                                {0x60012, 0},
                                {0x60017, 0},
                                {0x60002, 1},
                                {0x60006, 1}},
                               {}});
  stage.from = tools::HubAfterTheArrival;
  return stage;
}

Stage FarDoor() {
  StageBuilder b("far-door");
  b.Tap(315, 200, 150);
  b.Tap(260, 160, 150);
  b.InRoom(kRoom20003);
  b.Wait(100);
  return b.Close();
}

}  // namespace

std::vector<Stage> Area2SideStages() { return {UpperHub(), FarDoor()}; }

}  // namespace walk
