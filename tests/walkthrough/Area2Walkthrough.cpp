// The walkthrough of area 2, the opening rooms 0x20006 to 0x2000B. A new
// game's arrival leads on to room 0x10002, which is not built yet: the area
// is played on from the game that `pemblet_make_testdata --saved-game`
// writes in that state, the hub after the arrival.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kArrival = 0x2000B;
constexpr uint32_t kHub = 0x2000A;
constexpr uint32_t kRoom20007 = 0x2000C;
constexpr uint32_t kRoom20008 = 0x2000D;
constexpr uint32_t kRoom20009 = 0x20E00;
constexpr uint32_t kRoom2000A = 0x20F00;

// A new game: the arrival in the hub, whose line the hero says, and the
// action key that ends it and leads on to room 0x10002, where the game
// stops today (the room keeps input off).
Stage NewGame() {
  StageBuilder b = StageBuilder::NewGame("new-game");
  b.InRoom(kArrival);
  b.Sees("Where am I?", 300);
  b.Key("a", 6);
  b.Key("a", 80);
  return b.Close();
}

// The hub's conversations: each character talked to, a choice picked, and
// what the hub does once the talk is over. The last one sends the hero
// through the door to room 0x20007.
Stage HubTalks() {
  StageBuilder b("hub");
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
  return b.SaveAndQuit({0x20007, {{0xB0019, 0}, {0xB0020, 0}, {0xB0012, 0}}, {}});
}

// Back through the hub, where the worker shows what he does, out to the
// rooms around it and through room 0x20009's door to room 0x2000A.
Stage AroundTheHub() {
  StageBuilder b("around");
  b.Tap(270, 220, 150);  // 0x20007's exit back to the hub
  b.InRoom(kHub);
  // The worker: asked to show his work, he takes up another clip once the
  // talk is over.
  b.Converse(83, 100, 60, "Busy.", 0, 3, "Show me.");
  b.Wait(90);
  b.Tap(8, 200, 150);  // the hub's left exit
  b.InRoom(kRoom20008);
  b.Tap(315, 200, 150);  // 0x20008's exit back to the hub
  b.InRoom(kHub);
  b.Tap(270, 230, 150);  // the hub's bottom exit
  b.InRoom(kRoom20009);
  b.Use(46, 110, 150);  // 0x20009's door opened through the popup
  b.Tap(46, 110, 150);  // through the door
  b.InRoom(kRoom2000A);
  return b.SaveAndQuit(
      {0x2000A,
       {{0xB002C, 0}, {0xC0005, 0}, {0xD0004, 0}, {0xE0001, 1}, {0xE0005, 0}, {0xF0003, 1}},
       {}});
}

}  // namespace

std::vector<Stage> Area2Stages() { return {NewGame(), HubTalks(), AroundTheHub()}; }

}  // namespace walk
