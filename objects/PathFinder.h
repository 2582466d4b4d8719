#pragma once
// The path finder under the walker: a grid of walkable cells at half the walk
// map's resolution (a cell is walkable when all four of its pixels have a
// floor material), a best-first search on it, thinning of the found way to
// the corners where the line of sight breaks, and pushing corners away from
// blocked pixels that the straight segments cross at full resolution.
//
// Cell (cx, cy) covers the pixels 2cx..2cx+1 by 2cy..2cy+1; the point of a
// cell is its coordinates doubled, so every found point has even coordinates.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "objects/LineOfSight.h"
#include "objects/OpenList.h"
#include "platform/Types.h"

class CWalkMap;

class CPathFinder {
 public:
  CPathFinder() = default;
  CPathFinder(const CPathFinder&) = delete;
  CPathFinder& operator=(const CPathFinder&) = delete;

  // Stores the map (not owned) and builds the grids for it; null drops them.
  void SetWalkMap(CWalkMap* map);
  CWalkMap* GetWalkMap() const { return m_pWalkMap; }
  int32_t GetGridWidth() const { return m_gridWidth; }
  int32_t GetGridHeight() const { return m_gridHeight; }

  void SetStart(int32_t x, int32_t y) { m_ptStart = POINT{x, y}; }
  void SetGoal(int32_t x, int32_t y) { m_ptGoal = POINT{x, y}; }
  POINT GetStart() const { return m_ptStart; }
  POINT GetGoal() const { return m_ptGoal; }
  // Goal first, start last.
  const std::vector<POINT>& GetPath() const { return m_path; }

  // Fills the path from the start to the goal. Both are moved onto walkable
  // cells first; an unreachable goal becomes the start. Without a walk map
  // the path is [goal, start] as given.
  void FindPath();

  POINT NearestWalkable(int32_t x, int32_t y) const;
  // For a goal on blocked ground: the first walkable cell scanning the
  // columns from the goal's toward the start's, each column first on the
  // start's side.
  POINT NearestWalkableToward(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY) const;
  // Best-first search from the start's cell to the goal's; appends the
  // thinned way, goal first. 1 when a way was found.
  bool Search(std::vector<POINT>& path, int32_t startX, int32_t startY, int32_t goalX,
              int32_t goalY);
  // 1 when the sampled line between two cells crosses a cell that is not
  // walkable.
  bool LineBlocked(POINT a, POINT b) const;
  // Checks every segment at full resolution and pushes a corner beside the
  // first blocked pixel of each.
  void FixSegments(std::vector<POINT>& path) const;
  // Inserts after path[segment] the most open point 2, 4 or 6 pixels to
  // either side of the blocked pixel, across the segment direction delta.
  // 1 when a corner was inserted.
  bool PushCorner(std::vector<POINT>& path, size_t segment, POINT pixel, POINT delta) const;
  // Walkable pixels of the 5 x 5 square around (x, y), 0 to 25.
  int Openness(int32_t x, int32_t y) const;

  bool IsWalkable(int32_t cx, int32_t cy) const;
  bool IsOutside(POINT cell) const {
    return cell.x < 0 || cell.y < 0 || cell.x >= m_gridWidth || cell.y >= m_gridHeight;
  }
  POINT ClampCell(POINT cell) const;

 protected:
  ~CPathFinder();

  std::vector<POINT> m_path;

 private:
  static constexpr uint32_t kUnvisited = 0xFFFFFFFF;

  void ReleaseGrids();
  void BuildWalkGrid();
  void ClearStepGrid();
  size_t CellIndex(POINT cell) const {
    return static_cast<size_t>(cell.y) * static_cast<size_t>(m_gridWidth) +
           static_cast<size_t>(cell.x);
  }
  uint32_t CellIndex32(POINT cell) const { return static_cast<uint32_t>(CellIndex(cell)); }
  uint32_t StepAt(POINT cell) const {
    return IsOutside(cell) ? kUnvisited : m_pStepGrid[CellIndex(cell)];
  }
  // Follows the step counts down from the goal cell to the start cell and
  // appends the anchors that see farthest along the way.
  void ExtractPath(std::vector<POINT>& path, POINT start, POINT goal);
  CellGrid Grid() const { return CellGrid{m_pWalkGrid, m_gridWidth, m_gridHeight}; }
  // The first pixel of material 0 on the segment from a to b, b excluded.
  bool FindBlockedPixel(POINT a, POINT b, POINT& pixel) const;

  CWalkMap* m_pWalkMap = nullptr;
  POINT m_ptStart;
  POINT m_ptGoal;
  // One step count per cell (kUnvisited = not reached) and one byte per cell,
  // 0 when it is not walkable, else its clearance (objects/LineOfSight.h),
  // both from the memory manager.
  uint32_t* m_pStepGrid = nullptr;
  uint8_t* m_pWalkGrid = nullptr;
  int32_t m_gridWidth = 0;
  int32_t m_gridHeight = 0;
  // Kept between searches so that a search allocates nothing once they have
  // grown to the room: the open list and the way the path is thinned from.
  COpenList m_open;
  std::vector<POINT> m_way;
};
