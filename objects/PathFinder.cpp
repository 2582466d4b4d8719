#include "objects/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/MemMgr.h"
#include "objects/WalkMap.h"
#include "objects/WalkMath.h"

namespace {

// The order in which the search and the path extraction visit the eight
// neighbours of a cell: N, E, S, W, NW, NE, SE, SW.
constexpr POINT kNeighbours[8] = {{0, -1},  {1, 0},  {0, 1}, {-1, 0},
                                  {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// A pushed corner can itself lie where the next segment is blocked again;
// this many corners in a row after one point of the thinned path are enough
// for any real obstacle and keep a pathological map from growing the path.
constexpr size_t kMaxCornersInARow = 16;

// A corner is pushed only where the 5 x 5 square around it has this many
// walkable pixels.
constexpr int kOpenEnough = 15;

bool operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

POINT CellOf(int32_t x, int32_t y) { return POINT{x / 2, y / 2}; }
POINT PointOf(POINT cell) { return POINT{cell.x * 2, cell.y * 2}; }

// The cell of a grid index: its row through the inverse of the width in
// double, which is off by at most one and mended, as a division is slow.
POINT CellAtIndex(uint32_t index, int32_t width, double inverseWidth) {
  auto y = static_cast<int32_t>(index * inverseWidth);
  auto x = static_cast<int32_t>(int64_t{index} - int64_t{y} * width);
  if (x < 0) {
    --y;
    x += width;
  } else if (x >= width) {
    ++y;
    x -= width;
  }
  return POINT{x, y};
}

// Priorities are kept in 16 bits: far cells wrap around, which changes the
// order of the search but not whether it finds a way.
uint16_t Priority(POINT cell, POINT goal) {
  const uint32_t dx = static_cast<uint32_t>(cell.x) - static_cast<uint32_t>(goal.x);
  const uint32_t dy = static_cast<uint32_t>(cell.y) - static_cast<uint32_t>(goal.y);
  return static_cast<uint16_t>(dx * dx + dy * dy);
}

}  // namespace

CPathFinder::~CPathFinder() { ReleaseGrids(); }

void CPathFinder::SetWalkMap(CWalkMap* map) {
  m_pWalkMap = map;
  ReleaseGrids();
  if (map != nullptr) BuildWalkGrid();
}

void CPathFinder::ReleaseGrids() {
  if (m_pWalkGrid != nullptr) CMemMgr::Free(m_pWalkGrid);
  if (m_pStepGrid != nullptr) CMemMgr::Free(m_pStepGrid);
  m_pWalkGrid = nullptr;
  m_pStepGrid = nullptr;
  m_gridWidth = m_gridHeight = 0;
}

void CPathFinder::BuildWalkGrid() {
  // A last odd column or row of pixels belongs to no cell.
  m_gridWidth = m_pWalkMap->GetWidth() / 2;
  m_gridHeight = m_pWalkMap->GetHeight() / 2;
  // The image holds 3 bytes a pixel in 32-bit addressable memory, so the
  // 4 bytes a cell of the step grid fit as well.
  const uint32_t cells = static_cast<uint32_t>(m_gridWidth) * static_cast<uint32_t>(m_gridHeight);
  if (cells == 0) return;
  m_pWalkGrid = static_cast<uint8_t*>(CMemMgr::Alloc(cells, MEMCAT_GFX));
  m_pStepGrid = static_cast<uint32_t*>(CMemMgr::Alloc(cells * 4, MEMCAT_GFX));
  for (int32_t cy = 0; cy < m_gridHeight; ++cy) {
    for (int32_t cx = 0; cx < m_gridWidth; ++cx) {
      const int32_t x = cx * 2;
      const int32_t y = cy * 2;
      const bool walkable =
          m_pWalkMap->GetMaterial(x, y) != 0 && m_pWalkMap->GetMaterial(x + 1, y) != 0 &&
          m_pWalkMap->GetMaterial(x, y + 1) != 0 && m_pWalkMap->GetMaterial(x + 1, y + 1) != 0;
      m_pWalkGrid[CellIndex(POINT{cx, cy})] = walkable ? 1 : 0;
    }
  }
  MeasureClearance(m_pWalkGrid, m_gridWidth, m_gridHeight);
}

void CPathFinder::ClearStepGrid() {
  const size_t cells = static_cast<size_t>(m_gridWidth) * static_cast<size_t>(m_gridHeight);
  for (size_t i = 0; i < cells; ++i) m_pStepGrid[i] = kUnvisited;
}

bool CPathFinder::IsWalkable(int32_t cx, int32_t cy) const {
  if (m_pWalkMap == nullptr) return true;
  if (IsOutside(POINT{cx, cy})) return false;
  return m_pWalkGrid[CellIndex(POINT{cx, cy})] != 0;
}

POINT CPathFinder::ClampCell(POINT cell) const {
  if (m_gridWidth <= 0 || m_gridHeight <= 0) return cell;
  cell.x = std::min(std::max(cell.x, 0), m_gridWidth - 1);
  cell.y = std::min(std::max(cell.y, 0), m_gridHeight - 1);
  return cell;
}

void CPathFinder::FindPath() {
  m_path.clear();
  if (m_pWalkMap == nullptr) {
    m_path = {m_ptGoal, m_ptStart};
    return;
  }
  m_ptStart = NearestWalkable(m_ptStart.x, m_ptStart.y);
  m_ptGoal = NearestWalkableToward(m_ptStart.x, m_ptStart.y, m_ptGoal.x, m_ptGoal.y);
  if (Search(m_path, m_ptStart.x, m_ptStart.y, m_ptGoal.x, m_ptGoal.y)) {
    FixSegments(m_path);
  } else {
    m_path = {m_ptStart};
    m_ptGoal = m_ptStart;
  }
}

namespace {

// Scans one column of cells for a walkable one, first from `row` in the
// direction `first` (+1 down, -1 up) to the grid's edge, then from `row` the
// other way.
template <typename Walkable>
bool ScanColumn(int32_t column, int32_t row, int32_t rows, int first, Walkable walkable,
                POINT& found) {
  for (int pass = 0; pass < 2; ++pass) {
    const int step = pass == 0 ? first : -first;
    for (int32_t y = row; y >= 0 && y < rows; y += step) {
      if (walkable(column, y)) {
        found = POINT{column, y};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

POINT CPathFinder::NearestWalkable(int32_t x, int32_t y) const {
  const POINT cell = ClampCell(CellOf(x, y));
  if (IsWalkable(cell.x, cell.y)) return PointOf(cell);
  const auto walkable = [this](int32_t cx, int32_t cy) { return IsWalkable(cx, cy); };
  POINT found;
  for (int32_t cx = cell.x; cx < m_gridWidth; ++cx)
    if (ScanColumn(cx, cell.y, m_gridHeight, +1, walkable, found)) return PointOf(found);
  for (int32_t cx = std::min(cell.x, m_gridWidth - 1); cx >= 0; --cx)
    if (ScanColumn(cx, cell.y, m_gridHeight, +1, walkable, found)) return PointOf(found);
  return PointOf(cell);
}

POINT CPathFinder::NearestWalkableToward(int32_t startX, int32_t startY, int32_t goalX,
                                         int32_t goalY) const {
  const POINT s = CellOf(startX, startY);
  const POINT g = ClampCell(CellOf(goalX, goalY));
  if (IsWalkable(g.x, g.y)) return PointOf(g);
  const auto walkable = [this](int32_t cx, int32_t cy) { return IsWalkable(cx, cy); };
  // Each column is searched first on the start's side, upward when the start
  // lies on the goal's row.
  const int firstRows = g.y < s.y ? +1 : -1;
  const int columnStep = s.x > g.x ? +1 : -1;
  POINT found;
  // Columns beyond the grid hold no walkable cell.
  for (int32_t cx = g.x; cx >= 0 && cx < m_gridWidth; cx += columnStep) {
    if (ScanColumn(cx, g.y, m_gridHeight, firstRows, walkable, found)) return PointOf(found);
    if (cx == s.x) break;
  }
  return PointOf(s);
}

bool CPathFinder::Search(std::vector<POINT>& path, int32_t startX, int32_t startY, int32_t goalX,
                         int32_t goalY) {
  const POINT s = CellOf(startX, startY);
  const POINT g = CellOf(goalX, goalY);
  if (m_pStepGrid == nullptr || IsOutside(s)) return false;
  ClearStepGrid();
  m_open.Reset(static_cast<uint32_t>(m_gridWidth) * static_cast<uint32_t>(m_gridHeight));
  m_open.Push(CellIndex32(s), Priority(s, g));
  m_pStepGrid[CellIndex(s)] = 1;
  // The neighbours' offsets in the grid's cells, in their order.
  ptrdiff_t offsets[8];
  for (int k = 0; k < 8; ++k)
    offsets[k] = kNeighbours[k].y * ptrdiff_t{m_gridWidth} + kNeighbours[k].x;
  const double inverseWidth = 1.0 / m_gridWidth;
  while (!m_open.Empty()) {
    const uint32_t index = m_open.PopFirstLowest();
    const POINT c = CellAtIndex(index, m_gridWidth, inverseWidth);
    const uint32_t nextStep = m_pStepGrid[index] + 1;
    const auto visit = [&](int k) {
      const size_t neighbour = index + offsets[k];
      if (m_pStepGrid[neighbour] == kUnvisited && m_pWalkGrid[neighbour] != 0) {
        m_pStepGrid[neighbour] = nextStep;
        m_open.Push(static_cast<uint32_t>(neighbour),
                    Priority(POINT{c.x + kNeighbours[k].x, c.y + kNeighbours[k].y}, g));
      }
    };
    // Most cells lie away from the grid's edge and from the goal: all their
    // neighbours are inside and none is the goal.
    if (c.x > 0 && c.y > 0 && c.x + 1 < m_gridWidth && c.y + 1 < m_gridHeight &&
        (std::abs(c.x - g.x) > 1 || std::abs(c.y - g.y) > 1)) {
      for (int k = 0; k < 8; ++k) visit(k);
      continue;
    }
    for (int k = 0; k < 8; ++k) {
      const POINT n{c.x + kNeighbours[k].x, c.y + kNeighbours[k].y};
      if (!IsOutside(n)) visit(k);
      if (n == g) {
        ExtractPath(path, s, g);
        return true;
      }
    }
  }
  return false;
}

void CPathFinder::ExtractPath(std::vector<POINT>& path, POINT start, POINT goal) {
  // The way down: from the goal always to the neighbour with the lowest step
  // count (the first of equal ones). The counts fall by one per parent, so
  // the way ends at the start, the only cell with count 1.
  std::vector<POINT>& way = m_way;
  way.assign(1, goal);
  for (POINT cell = goal; !(cell == start);) {
    POINT lowest = start;
    uint32_t lowestStep = kUnvisited;
    for (const POINT& d : kNeighbours) {
      const POINT n{cell.x + d.x, cell.y + d.y};
      const uint32_t step = StepAt(n);
      if (step < lowestStep) {
        lowest = n;
        lowestStep = step;
      }
    }
    cell = lowest;
    way.push_back(cell);
  }
  // Each anchor is followed by the last cell of the way that it still sees;
  // when it sees none (an anchor on blocked ground), by the next cell, so
  // that every anchor moves on. Looking from the start's end finds the last
  // one soonest.
  path.push_back(PointOf(goal));
  CSightLines sight(Grid());
  for (size_t anchor = 0; anchor + 1 < way.size();) {
    size_t next = way.size() - 1;
    while (next > anchor + 1) {
      // The cells of the way lie one apart, so a blocked line tells for a
      // few more ones before it.
      const size_t blocked = static_cast<size_t>(sight.BlockedAround(way[anchor], way[next]));
      if (blocked == 0) break;
      next = next - (anchor + 1) > blocked ? next - blocked : anchor + 1;
    }
    anchor = next;
    path.push_back(PointOf(way[anchor]));
  }
}

bool CPathFinder::LineBlocked(POINT a, POINT b) const {
  if (m_pWalkMap == nullptr) return false;
  return SightBlocked(Grid(), a, b);
}

void CPathFinder::FixSegments(std::vector<POINT>& path) const {
  if (m_pWalkMap == nullptr) return;
  size_t cornersInARow = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const POINT a = path[i];
    const POINT b = path[i + 1];
    POINT pixel;
    if (cornersInARow < kMaxCornersInARow && FindBlockedPixel(a, b, pixel) &&
        PushCorner(path, i, pixel, POINT{b.x - a.x, b.y - a.y})) {
      ++cornersInARow;
    } else {
      cornersInARow = 0;
    }
  }
}

bool CPathFinder::FindBlockedPixel(POINT a, POINT b, POINT& pixel) const {
  const int32_t dx = b.x - a.x;
  const int32_t dy = b.y - a.y;
  const auto blocked = [&](int32_t x, int32_t y) {
    pixel = POINT{x, y};
    return m_pWalkMap->GetMaterial(x, y) == 0;
  };
  if (dx == 0 && dy == 0) return false;
  if (dx == 0) {
    for (int32_t y = a.y; y != b.y; y += Sign(dy))
      if (blocked(a.x, y)) return true;
    return false;
  }
  if (dy == 0) {
    for (int32_t x = a.x; x != b.x; x += Sign(dx))
      if (blocked(x, a.y)) return true;
    return false;
  }
  // Samples 0.875 pixel apart along the segment; neither coordinate moves by
  // a whole pixel per sample, so the rounded ones meet b's exactly.
  const float slope = std::fabs(static_cast<float>(dy) / static_cast<float>(dx));
  const float k = 0.875f / std::sqrt(1.0f + slope * slope);
  const float stepX = k * static_cast<float>(Sign(dx));
  const float stepY = k * slope * static_cast<float>(Sign(dy));
  float x = static_cast<float>(a.x);
  float y = static_cast<float>(a.y);
  for (;;) {
    const int32_t rx = RoundHalfAway(x);
    const int32_t ry = RoundHalfAway(y);
    if (rx == b.x || ry == b.y) return false;
    if (blocked(rx, ry)) return true;
    x += stepX;
    y += stepY;
  }
}

bool CPathFinder::PushCorner(std::vector<POINT>& path, size_t segment, POINT pixel,
                             POINT delta) const {
  POINT best;
  int bestScore = -1;
  for (int32_t r = 2; r <= 6; r += 2) {
    POINT candidates[2];
    if (delta.y == 0) {
      candidates[0] = POINT{pixel.x, pixel.y - r};
      candidates[1] = POINT{pixel.x, pixel.y + r};
    } else if (delta.x == 0) {
      candidates[0] = POINT{pixel.x + r, pixel.y};
      candidates[1] = POINT{pixel.x - r, pixel.y};
    } else if ((delta.x > 0) == (delta.y > 0)) {
      candidates[0] = POINT{pixel.x + r, pixel.y - r};
      candidates[1] = POINT{pixel.x - r, pixel.y + r};
    } else {
      candidates[0] = POINT{pixel.x + r, pixel.y + r};
      candidates[1] = POINT{pixel.x - r, pixel.y - r};
    }
    // Among equal scores the nearer, first candidate stays.
    for (const POINT& candidate : candidates) {
      const int score = Openness(candidate.x, candidate.y);
      if (score > bestScore) {
        best = candidate;
        bestScore = score;
      }
    }
    if (bestScore >= kOpenEnough) {
      path.insert(path.begin() + static_cast<std::ptrdiff_t>(segment) + 1, best);
      return true;
    }
  }
  return false;
}

int CPathFinder::Openness(int32_t x, int32_t y) const {
  int open = 0;
  if (m_pWalkMap == nullptr) return open;
  for (int32_t dy = -2; dy <= 2; ++dy)
    for (int32_t dx = -2; dx <= 2; ++dx)
      if (m_pWalkMap->GetMaterial(x + dx, y + dy) != 0) ++open;
  return open;
}
