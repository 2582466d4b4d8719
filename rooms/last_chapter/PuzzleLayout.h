#pragma once
// The tile puzzle's layout as its variables hold it: the doubled positions
// of the eight tiles and then of the empty place. A layout read from a
// saved game is used only when the puzzle can still be solved from it.
#include <array>

#include "platform/Types.h"
#include "rooms/last_chapter/Room400004Page.h"

namespace room400004 {

using Layout = std::array<POINT, kPlaces>;

// The layout of a new game.
const Layout& InitialLayout();
// Whether the nine positions are the nine cells of the grid, each once, in
// an order that sliding can bring home: with an odd number of columns, an
// even count of pairs of tiles out of their home order, read row by row.
bool IsSolvable(const Layout& layout);

}  // namespace room400004
