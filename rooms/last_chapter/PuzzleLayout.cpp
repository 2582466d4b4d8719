#include "rooms/last_chapter/PuzzleLayout.h"

#include "rooms/last_chapter/Room400004Page.h"

namespace room400004 {
namespace {

// The cell (row by row, 0 to 8) a doubled position stands on, or -1.
int CellOf(POINT position) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (position.x == kColumns[column] && position.y == kRows[row]) return row * 3 + column;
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
  // What stands on each cell: a tile (their homes lie in the tiles' order,
  // row by row), or kEmpty.
  int onCell[9];
  for (int& what : onCell) what = -1;
  for (int i = 0; i <= kTiles; ++i) {
    const int cell = CellOf(layout[i]);
    if (cell < 0 || onCell[cell] >= 0) return false;
    onCell[cell] = i;
  }
  int inversions = 0;
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b) {
      if (onCell[a] == kEmpty || onCell[b] == kEmpty) continue;
      if (onCell[a] > onCell[b]) ++inversions;
    }
  }
  return inversions % 2 == 0;
}

}  // namespace room400004
