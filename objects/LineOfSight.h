#pragma once
// Line of sight on the path finder's grid of cells.
//
// A line from cell a to cell b is sampled once per cell along its leading
// axis (the one of the larger distance), a and b included; the other
// coordinate advances by a float step and each sample is rounded half away
// from zero. The line is blocked when any sample lies on a blocked cell or
// outside the grid.
//
// The answer is always the one of that sampling, but it is reached faster:
// the grid keeps each cell's clearance, so that the samples up to the nearest
// blocked cell are skipped, and the walls that earlier lines met are kept, so
// that a line crossing one of them needs no sampling at all.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

struct CellGrid {
  // One byte per cell, row by row: 0 for a blocked cell, else the Chebyshev
  // distance from the cell to the nearest blocked cell or to the nearest
  // place outside the grid, at most 255.
  const uint8_t* cells = nullptr;
  int32_t width = 0;
  int32_t height = 0;

  // 0 outside the grid.
  uint8_t ClearanceAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

struct SampledLine;

// Turns a grid of walkable flags (nonzero walkable) into clearances.
void MeasureClearance(uint8_t* cells, int32_t width, int32_t height);

// Lines of sight on one grid, remembering the walls met so far; meant for
// many lines from a few places, as the thinning of a found way draws them.
class CSightLines {
 public:
  explicit CSightLines(const CellGrid& grid) : m_grid(grid) {}

  bool Blocked(POINT a, POINT b) { return BlockedAround(a, b) != 0; }
  // 0 when the line from a to b is clear. Else the line is blocked, and so
  // is the line from a to every cell less than that many cells from b in
  // either axis.
  int32_t BlockedAround(POINT a, POINT b);

 private:
  // A run of blocked cells across the leading axis of the lines that met
  // it: cells (lead, low .. high) of a column when x leads, of a row when y
  // leads.
  struct Wall {
    bool xLeads = false;
    int32_t lead = 0;
    int32_t low = 0;
    int32_t high = 0;
  };
  static constexpr size_t kWalls = 4;

  // Nonzero when the line certainly has a sample on the wall: then as
  // BlockedAround.
  int32_t WallReach(const SampledLine& line, const Wall& wall) const;
  // The wall through a blocked cell that a line met, remembered in place of
  // the oldest one.
  const Wall& RememberWall(const SampledLine& line, int32_t lead, int32_t minor);

  CellGrid m_grid;
  std::array<Wall, kWalls> m_walls;
  size_t m_wallCount = 0;
  size_t m_nextWall = 0;
};

inline bool SightBlocked(const CellGrid& grid, POINT a, POINT b) {
  return CSightLines(grid).Blocked(a, b);
}
