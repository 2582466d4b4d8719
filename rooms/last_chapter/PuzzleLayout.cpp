#include "rooms/last_chapter/PuzzleLayout.h"

#include <bitset>
#include <iterator>

#include "rooms/last_chapter/Room400004Page.h"

namespace room400004 {
namespace {

// The cell (row by row, 0 to 8) a doubled position stands on, or -1.
int CellOf(POINT position) {
  for (size_t row = 0; row < std::size(kRows); ++row) {
    for (size_t column = 0; column < std::size(kColumns); ++column) {
      if (position.x == kColumns[column] && position.y == kRows[row]) {
        return static_cast<int>(row * std::size(kColumns) + column);
      }
    }
  }
  return -1;
}

}  // namespace

const Layout& InitialLayout() {
  static const Layout initial = {{{248, 168},
                                  {248, 314},
                                  {102, 168},
                                  {394, 168},
                                  {102, 22},
                                  {394, 314},
                                  {394, 22},
                                  {248, 22},
                                  {102, 314}}};
  return initial;
}

bool IsSolvable(const Layout& layout) {
  // The cell each entry stands on; no cell twice.
  std::array<int, kPlaces> cells;
  std::bitset<kPlaces> taken;
  for (size_t i = 0; i < layout.size(); ++i) {
    cells[i] = CellOf(layout[i]);
    if (cells[i] < 0 || taken.test(cells[i])) return false;
    taken.set(cells[i]);
  }
  // The tiles' homes lie in their order, row by row: a pair of tiles is out
  // of order when the later one stands on an earlier cell.
  int inversions = 0;
  for (int a = 0; a < kTiles; ++a) {
    for (int b = a + 1; b < kTiles; ++b) {
      if (cells[a] > cells[b]) ++inversions;
    }
  }
  return inversions % 2 == 0;
}

}  // namespace room400004
