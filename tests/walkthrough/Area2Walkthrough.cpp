// The walkthrough of area 2, the opening rooms 0x20006 to 0x2000B. A new
// game's arrival leads on to room 0x10002, which is not built yet: the area
// is played on from the game that `pemblet_make_testdata --saved-game`
// writes in that state, the hub after the arrival.
#include "tests/walkthrough/Walkthrough.h"

namespace walk {

namespace {

// The placeholder backgrounds of the rooms.
constexpr uint32_t kHub = 0x2000A;
constexpr uint32_t kHubRoom = 0x20006;

// The hub's conversations: each character talked to, a choice picked, and
// what the hub does once the talk is over.
Stage HubTalks() {
  StageBuilder b("hub");
  // The man on the right of the door: he asks, the hero asks him to sit up;
  // he does, and the hero comments.
  b.Talk(211, 62, 60);
  b.Sees("What do you want?", 80);
  b.Wait(100);
  b.Choose(0, 4, 10);
  b.Sees("Sit up straight.", 60);
  b.Wait(60);
  b.Sees("Oh.", 120);
  b.Wait(120);
  return b.SaveAndQuit({kHubRoom, {{0xB0019, 0}}, {}});
}

}  // namespace

std::vector<Stage> Area2Stages() { return {HubTalks()}; }

}  // namespace walk
