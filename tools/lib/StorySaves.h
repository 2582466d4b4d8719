#pragma once
// Saved games in story states that the built rooms cannot reach by play
// yet, for the walkthrough and for `pemblet_make_testdata --saved-game`.
#include "tools/lib/SaveGameWriter.h"

namespace tools {

// The hub, room 0x20006, in its normal state after a new game's arrival and
// the rooms that follow it: the arrival done, the door shut, the hero in the
// middle of the floor.
SaveGameImage HubAfterTheArrival();

}  // namespace tools

namespace tools {

// Room 0x400003 with the puzzle's door open and 8 seconds left on the
// countdown: too little for a step of the puzzle's budget.
SaveGameImage PuzzleOpenWithTheTimeNearlyOut();

// Room 0x400002 with the countdown item carried and 3 seconds left on the
// countdown.
SaveGameImage CountdownNearlyOutIn400002();

}  // namespace tools
