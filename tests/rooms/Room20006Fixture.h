#pragma once
// Room 0x20006 on the room kit. The hub is entered from the start screen
// (which waits with saved games) with the two tracks it plays defined, as
// the rooms that own them do, either in its normal state or as the first
// room of a new game.
#include <string>
#include <vector>

#include "rooms/SharedVars.h"
#include "rooms/opening/Room20006.h"
#include "rooms/opening/Room20006Page.h"
#include "tests/kit/ItemsOverExit.h"
#include "tests/kit/RoomKit.h"
#include "tests/rooms/EventThatLeaves.h"

namespace kit {

constexpr uint32_t kHub = ::room20006::kRoom;
// What the hooks and scenes of the first conversation ask for.
inline const VarValues kConditionsA = {{0xA0005, 1}, {0xA0006, 1}, {0x70005, 1}};

using Lines = std::vector<std::string>;

class Room20006Test : public EventThatLeavesKit {
 protected:
  void SetUp() override {
    EventThatLeavesKit::SetUp();
    tracks.push_back({0xC0001, 0x2000001});
  }

  // A row of the hub: entered from the start screen, normally unless the
  // row's variables make it the first room of a new game.
  static Scenario Hub(Scenario row) {
    row.savedGames = true;
    row.room = kHub;
    row.vars.insert(row.vars.begin(), {VarNewGameArrival, 0});
    return row;
  }
  void RunHub(const Scenario& row) { RunScenario(Hub(row)); }
  // Enters the hub with the variables set before it starts.
  void EnterHub(const VarValues& vars = {}, bool newGame = false) {
    Scenario row = Hub({.vars = vars});
    row.vars.front().second = newGame ? 1 : 0;
    RunScenario(row);
  }
};

}  // namespace kit
