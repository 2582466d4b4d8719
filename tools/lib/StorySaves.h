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

// Room 0x20001 once room 0x10006 has sent the hero back to area 2: the door
// to room 0x20002 works from then on, and that room's news waits to be
// told. The hero stands on the floor in front of the door, the view
// scrolled to it.
SaveGameImage UpperHubWithTheDoorWorking();

}  // namespace tools

namespace tools {

// Room 0x400003 with the puzzle's door open and 8 seconds left on the
// countdown: too little for a step of the puzzle's budget.
SaveGameImage PuzzleOpenWithTheTimeNearlyOut();

// Room 0x400002 with the countdown item carried and 3 seconds left on the
// countdown.
SaveGameImage CountdownNearlyOutIn400002();

}  // namespace tools

namespace tools {

// Room 0x400005 once line 26109 has opened the passage to room 0x400006,
// whose arrival remark waits; the hero holds the large container empty,
// as the item script leaves it once poured out.
SaveGameImage PassageOpenIn400005();

}  // namespace tools
