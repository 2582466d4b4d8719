/*
 * Clips each rectangle to the bounds, then sweeps horizontal bands between consecutive distinct
 * top and bottom edges, keeping the rectangles that cross the current band sorted by left edge.
 * Their overlapping or touching x ranges merge into columns, and each column becomes one piece of
 * the band. A band whose columns match the band above only stretches that band's pieces down. The
 * vertical mode transposes inputs and outputs, so the same sweep runs along columns.
 */
#include "graphics/RectCover.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "graphics/Rotation.h"

namespace {

RECT Transposed(const RECT& r) { return RECT{r.top, r.left, r.bottom, r.right}; }

}  // namespace

std::vector<RECT> DisjointCover(const std::vector<RECT>& rects, const RECT& bounds, bool vertical) {
  std::vector<RECT> inside;
  std::vector<int32_t> edges;
  inside.reserve(rects.size());
  edges.reserve(rects.size() * 2);
  for (const RECT& rect : rects) {
    RECT r = IntersectRects(rect, bounds);
    // Transposing comes after the clip, so the bounds stay in the caller's axes; an empty
    // intersection is all zero and is skipped.
    if (vertical) r = Transposed(r);
    if (IsRectEmpty(r)) continue;
    inside.push_back(r);
    edges.push_back(r.top);
    edges.push_back(r.bottom);
  }
  std::sort(inside.begin(), inside.end(),
            [](const RECT& a, const RECT& b) { return a.top < b.top; });
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<RECT> cover;
  cover.reserve(inside.size());
  // The rectangles across the band, sorted by their left edge; no edge lies
  // inside a band, so each of them covers all of it.
  std::vector<RECT> across;
  across.reserve(inside.size());
  // The columns of the band above, and where its pieces start in `cover`.
  std::vector<std::pair<int32_t, int32_t>> above, columns;
  above.reserve(inside.size());
  columns.reserve(inside.size());
  size_t aboveFirst = 0;
  size_t next = 0;
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const int32_t top = edges[e], bottom = edges[e + 1];
    std::erase_if(across, [top](const RECT& r) { return r.bottom <= top; });
    // Every top is one of the edges and inside is sorted by top, so each rectangle enters the
    // sweep at its first band.
    for (; next < inside.size() && inside[next].top == top; ++next) {
      const auto at = std::upper_bound(across.begin(), across.end(), inside[next].left,
                                       [](int32_t left, const RECT& r) { return left < r.left; });
      across.insert(at, inside[next]);
    }
    columns.clear();
    for (const RECT& r : across) {
      // Touching counts as overlapping: ranges [0,5) and [5,8) become one column [0,8).
      if (!columns.empty() && r.left <= columns.back().second) {
        columns.back().second = std::max(columns.back().second, r.right);
      } else {
        columns.emplace_back(r.left, r.right);
      }
    }
    // The band above's pieces are the tail of cover from aboveFirst, so bands 0-4 and 4-9 with
    // equal columns give one piece from 0 to 9.
    if (!columns.empty() && columns == above) {
      for (size_t i = aboveFirst; i < cover.size(); ++i) cover[i].bottom = bottom;
      continue;
    }
    aboveFirst = cover.size();
    for (const auto& c : columns) cover.push_back(RECT{c.first, top, c.second, bottom});
    above.swap(columns);
  }
  if (vertical) {
    for (RECT& r : cover) r = Transposed(r);
  }
  return cover;
}
