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
constexpr uint32_t kMapRoom = 0x22500;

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
  b.Use(175, 140, 60);
  b.Sees("I will take this.", 80);
  b.Sees("Line 1 of 8486", 150);
  b.Shows(0x80802, false);
  b.Use(240, 143, 30);
  b.Sees("And this.", 60);
  b.Sees("Line 1 of 8491", 200);
  b.Shows(0x405C2, false);
  b.Converse(120, 90, 80, "Well?", 5, 7, "About all four.");
  b.Sees("Line 1 of 8348", 150);
  b.Wait(120);
  return b.SaveAndQuit(
      {0x20003, {{0x8000D, 1}, {0x80002, 1}, {0x80003, 0}, {0x80006, 0}}, {0xA00C1, 0xA00C2}});
}

Stage BackFromTheFarRoom() {
  StageBuilder b("far-room-exit");
  b.Tap(310, 150, 150);  // exit A
  b.InRoom(kUpperHub);
  b.Wait(10);
  return b.SideTrip();
}

Stage Onward() {
  StageBuilder b("onward");
  b.Shows(0x80802, false);
  b.Shows(0x405C2, false);
  b.Converse(120, 90, 80, "Well?", 6, 7, "Where does that way lead?");
  b.Sees("Line 1 of 8493", 150);
  b.Wait(200);
  b.InRoom(kRoom20005);
  b.Use(100, 112, 150);
  b.Shows(0x40601, false);
  b.Use(147, 160, 100);
  b.Shows(0x40603, false);
  b.Use(232, 200, 100);
  b.Shows(0x40602, false);
  b.Converse(20, 80, 100, "What now?", 0, 4, "Any news?");
  b.Wait(40);
  b.Use(60, 45, 120);
  return b.SaveAndQuit({0x20005,
                        {{0xA0004, 1},
                         {0xA0005, 1},
                         {0xA0006, 1},
                         {0xA000C, 1},
                         {0xA0008, 0},
                         {0xD000000A, 1},
                         {0xA0003, 1}},
                        {0xA0101, 0xA0103, 0xA0105, 0xA00C1, 0xA00C2}});
}

Stage ThroughTheDoorOf20005() {
  StageBuilder b("door-20005");
  b.Use(60, 45, 120);
  b.Tap(68, 100, 150);
  b.Shows(0x80A02, false);
  b.Wait(10);
  return b.SideTrip();
}

Stage TakenBack() {
  StageBuilder b("taken-back");
  b.Converse(20, 80, 100, "What now?", 3, 4, "Take me back.");
  b.Sees("Line 1 of 10430", 100);
  b.Wait(30);
  b.Tap(160, 120, 60);  // a tap ends the cutscene
  b.InRoom(kRoom20003);
  b.Tap(290, 150, 150);  // exit B
  b.InRoom(kRoom20005);
  b.Tap(150, 220, 100);
  return b.SaveAndQuit({0x20005, {{0xA000B, 1}, {0xE0000005, 1}, {0xA0010, 0}, {0xA0014, 0}}, {}});
}

Stage DoorTo20002() {
  StageBuilder b("door-20002");
  b.Sees("Line 1 of 6790", 100);
  b.Use(240, 125, 120);
  b.Tap(100, 210, 100);
  b.Tap(218, 160, 150);
  b.InRoom(kRoom20002);
  b.Wait(20);
  Stage stage = b.SaveAndQuit({0x20002, {{0x60001, 1}, {0x70004, 1}, {0xD000000F, 0}}, {}});
  stage.from = tools::UpperHubWithTheDoorWorking;
  return stage;
}

Stage Gift() {
  StageBuilder b("gift");
  b.Use(230, 190, 100);
  b.Sees("Something for you?", 100);
  b.Choose(2, 3, 10);
  b.Sees("Give it to me.", 60);
  b.Sees("Line 1 of 7100", 160);
  b.Shows(0x405A1, false);
  b.Use(200, 80, 100);
  b.Use(200, 80, 100);
  b.Tap(200, 120, 150);
  b.InRoom(kUpperHub);
  b.Wait(20);
  return b.SaveAndQuit(
      {0x20001, {{0x70002, 1}, {0x60001, 1}, {0x70004, 0}, {0x60006, 1}}, {0xA00A3}});
}

Stage ToTheMap() {
  StageBuilder b("map");
  b.Wait(40);
  b.Tap(75, 120, 150);
  b.InRoom(kMapRoom);
  b.Wait(10);
  return b.SideTrip();
}

Stage RightEdge() {
  StageBuilder b("right-edge");
  b.Tap(315, 150, 150);
  b.Tap(310, 150, 150);
  b.Shows(0x80608, false);
  b.Wait(10);
  return b.SideTrip();
}

Stage Passage() {
  StageBuilder b("passage");
  b.Tap(5, 200, 150);
  b.Tap(33, 125, 150);
  b.InRoom(kLowerHub);
  b.Wait(20);
  return b.SaveAndQuit({0x20006, {{0x60006, 0}, {0x70002, 1}}, {0xA00A3}});
}

}  // namespace

std::vector<Stage> Area2SideStages() {
  return {UpperHub(),
          FarDoor(),
          BackFromTheFarRoom(),
          Onward(),
          ThroughTheDoorOf20005(),
          TakenBack(),
          DoorTo20002(),
          Gift(),
          ToTheMap(),
          RightEdge(),
          Passage()};
}

}  // namespace walk
