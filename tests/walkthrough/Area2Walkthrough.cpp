// The walkthrough of area 2, the opening rooms 0x20006 to 0x2000B. A new
// game's arrival leads on through room 0x10002 to room 0x10003, which is not
// built yet: the area is played on from the game that
// `pemblet_make_testdata --saved-game` writes in the state the rooms after
// the arrival leave, the hub after the arrival.
#include "tests/walkthrough/Walkthrough.h"
#include "tools/lib/StorySaves.h"

namespace walk {

namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kHub = 0x2000A;
constexpr uint32_t kRoom20007 = 0x2000C;
constexpr uint32_t kRoom20008 = 0x2000D;
constexpr uint32_t kRoom20009 = 0x20E00;
constexpr uint32_t kRoom2000A = 0x20F00;
constexpr uint32_t kTravelMap = 0x22500;
constexpr uint32_t kHarbour = 0x22400;

// The hub's conversations: each character talked to, a choice picked, and
// what the hub does once the talk is over. The last one sends the hero
// through the door to room 0x20007.
Stage HubTalks() {
  StageBuilder b("hub");
  // The worker: asked to show his work, he takes up another clip once the
  // talk is over.
  b.Converse(83, 100, 60, "Busy.", 0, 3, "Show me.");
  b.Wait(90);
  // The man on the right of the door: he asks, the hero asks him to sit up;
  // he does, and the hero comments.
  b.Converse(211, 62, 60, "What do you want?", 0, 6, "Sit up straight.");
  b.Sees("Oh.", 120);
  // Over to the right of the hub, where the girl and the keeper are.
  b.Tap(300, 200, 150);
  // The girl: the hero asks her to come closer, and has a word to say once
  // she has stopped talking.
  b.Converse(191, 70, 60, "Hello.", 0, 2, "Come closer.");
  b.Sees("Hm.", 120);
  // The keeper: asked about the door, she sends the hero through it.
  b.Converse(146, 58, 100, "Yes?", 1, 3, "What is behind that door?");
  b.Sees("Go and see.", 100);
  b.Wait(100);
  b.InRoom(kRoom20007);
  Stage stage =
      b.SaveAndQuit({0x20007, {{0xB0019, 0}, {0xB0020, 0}, {0xB002C, 0}, {0xB0012, 0}}, {}});
  stage.from = tools::HubAfterTheArrival;
  return stage;
}

// A side trip: room 0x20007's keeper lets the hero go, the room sends him
// back to the hub, where he says that she has left. The hub keeps him
// hidden there with input off, so the game goes on from the hub stage's save.
Stage KeeperLetsGo() {
  StageBuilder b("keeper");
  b.Converse(15, 45, 100, "You again?", 0, 7, "Can I go back?");
  b.Sees("She has left.", 200);
  b.InRoom(kHub);
  b.Wait(20);
  return b.SideTrip();
}

// Back through the hub, out to the rooms around it, through room 0x20009's
// door to room 0x2000A and out again.
Stage AroundTheHub() {
  StageBuilder b("around");
  // Room 0x20007's keeper brings out her box with a gesture as she answers
  // (her lines stand partly behind a picture), and gives it to the hero when
  // he asks.
  b.Converse(15, 45, 100, "You again?", 5, 7, "What do you keep there?");
  b.Wait(300);
  b.Shows(0x80C0F);
  b.Converse(15, 45, 60, "You again?", 5, 6, "May I have it?");
  b.Sees("Line 1 of 12067", 150);
  b.Wait(30);
  b.Shows(0x80C0F, false);  // the box taken
  b.Tap(270, 220, 150);     // 0x20007's exit back to the hub
  b.InRoom(kHub);
  b.Tap(8, 200, 150);  // the hub's left exit
  b.InRoom(kRoom20008);
  // The host, once he has told the hero how tired he is, plays his last
  // animation and rests for good.
  b.Converse(250, 125, 100, "Welcome.", 1, 2, "You look tired.");
  b.Sees("I am. Let me rest.", 100);
  b.Wait(10);
  b.Shows(0x80D0A);  // his last animation
  b.Wait(140);
  b.Tap(315, 200, 150);  // 0x20008's exit back to the hub
  b.InRoom(kHub);
  b.Tap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  b.Use(46, 110, 150);  // 0x20009's door opened through the popup
  b.Tap(46, 110, 150);  // through the door
  b.InRoom(kRoom2000A);
  // The guide lets the hero out: room 0x2000A sends him back to room
  // 0x20009, where he walks in and says that he is back.
  b.Converse(210, 45, 100, "Well?", 0, 2, "Let me out.");
  b.Sees("Here I am again.", 300);
  b.InRoom(kRoom20009);
  return b.SaveAndQuit({0x20009,
                        {{0xD0002, 1},
                         {0xD0012, 0},
                         {0xD0013, 0},
                         {0xE0001, 1},
                         {0xF0003, 0},
                         {0xF0006, 0},
                         {0xD0000007, 1},
                         {0xC0003, 1},
                         {0xC0004, 1}},
                        {0xA0141}});
}

// A side trip: the old man of room 0x20009 sends the hero on his journey,
// which the travel map shows before it carries him off to room 0x400001,
// where the game stops today.
Stage Journey() {
  StageBuilder b("journey");
  b.Converse(118, 105, 100, "What is it?", 3, 4, "Take me away from here.");
  b.Sees("Then go.", 80);
  // The map shows for a second, while its journey clip plays.
  b.InRoom(kTravelMap);
  b.Wait(200);
  return b.SideTrip();
}

// Down to the hub, where the man takes the hero to the harbour: the
// game-wide item script changes to room 0x2000B, whose scene plays by
// itself and ends in room 0x10006, where the game stops today.
Stage Harbour() {
  StageBuilder b("harbour");
  b.Tap(100, 232, 150);  // 0x20009's exit down to the hub
  b.InRoom(kHub);
  b.Converse(96, 62, 100, "What do you want?", 3, 5, "Take me to the harbour.");
  b.Sees("Come, then.", 100);
  b.Wait(60);
  b.InRoom(kHarbour);
  b.Sees("So you are leaving.", 400);
  b.Sees("Someone is coming.", 400);
  b.Sees("I am coming too.", 600);
  b.Wait(200);
  return b.Close();
}

}  // namespace

std::vector<Stage> Area2Stages() {
  return {HubTalks(), KeeperLetsGo(), AroundTheHub(), Journey(), Harbour()};
}

}  // namespace walk
