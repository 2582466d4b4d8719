#pragma once
// Saved games in story states that the built rooms cannot reach by play
// yet, for the walkthrough and for `pemblet_make_testdata --saved-game`.
#include "tools/lib/SaveGameWriter.h"

namespace tools {

// The hub, room 0x20006, in its normal state after a new game's arrival and
// the rooms that follow it: the arrival done, the door shut, the hero in the
// middle of the floor.
SaveGameImage HubAfterTheArrival();

// The travel map after the opening rooms, reached from room 0x20008: the
// hero at that room's place, the map's came-from flag set.
SaveGameImage MapAfterTheOpening();

}  // namespace tools
