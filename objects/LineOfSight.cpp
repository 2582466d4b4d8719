#include "objects/LineOfSight.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "objects/WalkMath.h"

namespace {

constexpr int kMaxClearance = 255;

// A bound, with room to spare, of the double arithmetic's error in the exact
// minor coordinate of lines short enough to be predictable.
constexpr double kExactError = 0x1p-24;

}  // namespace

// A line's samples: the leading coordinate moves by one whole cell per
// sample, the minor one from its start to its end in equal steps.
struct SampledLine {
  SampledLine(POINT a, POINT b) {
    const int32_t dx = a.x - b.x;
    const int32_t dy = a.y - b.y;
    xLeads = std::abs(dx) > std::abs(dy);
    samples = xLeads ? std::abs(dx) : std::abs(dy);
    leadStart = xLeads ? a.x : a.y;
    leadStep = (xLeads ? dx : dy) > 0 ? -1 : 1;
    minorStart = xLeads ? a.y : a.x;
    minorEnd = xLeads ? b.y : b.x;
    startHalf = minorStart + 0.5;
    slope = samples == 0 ? 0.0 : (static_cast<double>(minorEnd) - minorStart) / samples;
    // The float step and each float addition are off by at most 2^-24 of a
    // value below the larger end coordinate + 2; twice that for safety.
    drift = (std::max(minorStart, minorEnd) + 3.0) * 0x1p-23;
  }

  uint8_t ClearanceAt(const CellGrid& grid, int32_t lead, int32_t minor) const {
    return xLeads ? grid.ClearanceAt(lead, minor) : grid.ClearanceAt(minor, lead);
  }
  int32_t LeadAt(int32_t sample) const { return leadStart + sample * leadStep; }

  // Whether the exact minor coordinate tells where the float one rounds to
  // (MinorAt), for a line between two cells of the grid: its drift must stay
  // far below half a cell.
  bool Predictable() const { return drift * samples < 0.25; }
  // The cell the sample's minor coordinate rounds to, and the other one it
  // may round to when it lies so near a half that the float's drift could
  // take it across (else the same one).
  std::pair<int32_t, int32_t> MinorAt(int32_t sample) const {
    const double half = startHalf + slope * sample;
    const auto minor = static_cast<int32_t>(half);
    const double fraction = half - minor;
    const double slack = drift * sample + kExactError;
    if (fraction < slack) return {minor, minor - 1};
    if (fraction > 1.0 - slack) return {minor, minor + 1};
    return {minor, minor};
  }

  bool xLeads;
  int32_t samples;
  int32_t leadStart;
  int32_t leadStep;
  int32_t minorStart;
  int32_t minorEnd;
  // The exact minor coordinate + 1/2 at the first sample, and its change per
  // sample.
  double startHalf;
  double slope;
  // How far the accumulated float minor coordinate may stray from the exact
  // one, per sample.
  double drift;
};

namespace {

// Every sample in turn, the minor coordinate accumulated in a float.
bool EverySampleBlocked(const CellGrid& grid, const SampledLine& line) {
  const float step = line.samples == 0 ? 0.0f
                                       : -static_cast<float>(line.minorStart - line.minorEnd) /
                                             static_cast<float>(line.samples);
  int32_t lead = line.leadStart;
  float minor = static_cast<float>(line.minorStart);
  for (int32_t i = 0; i <= line.samples; ++i, lead += line.leadStep, minor += step)
    if (line.ClearanceAt(grid, lead, RoundHalfAway(minor)) == 0) return true;
  return false;
}

enum class Sight { kClear, kBlocked, kUnsure };

// Samples a predictable line at its exact minor coordinate. Where the float
// may round either way, both cells are looked at, and when only one of them
// is blocked the float has to decide (kUnsure). From a sample with clearance
// c the next c - 1 samples lie at most c - 1 cells away in either axis: the
// leading coordinate moves by one a sample, and the minor one by less (or,
// on a diagonal, exactly by one), its drift included, so that its rounding
// does too. They are walkable and skipped. A blocked line gives its blocked
// cell.
Sight Jump(const CellGrid& grid, const SampledLine& line, int32_t& blockedLead,
           int32_t& blockedMinor) {
  for (int32_t i = 0; i <= line.samples;) {
    const auto [minor, other] = line.MinorAt(i);
    const int32_t lead = line.LeadAt(i);
    int clearance = line.ClearanceAt(grid, lead, minor);
    if (other != minor) {
      const int otherClearance = line.ClearanceAt(grid, lead, other);
      if ((clearance == 0) != (otherClearance == 0)) return Sight::kUnsure;
      clearance = std::min(clearance, otherClearance);
    }
    if (clearance == 0) {
      blockedLead = lead;
      blockedMinor = minor;
      return Sight::kBlocked;
    }
    i += clearance;
  }
  return Sight::kClear;
}

}  // namespace

void MeasureClearance(uint8_t* cells, int32_t width, int32_t height) {
  const auto at = [&](int32_t x, int32_t y) -> uint8_t& {
    return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  };
  // Two passes of the chessboard distance: from above and the left, then
  // from below and the right. A walkable cell starts at its distance to the
  // outside of the grid.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      int d = std::min({x + 1, y + 1, width - x, height - y, kMaxClearance});
      if (x > 0) d = std::min(d, at(x - 1, y) + 1);
      if (y > 0) {
        for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
          d = std::min(d, at(nx, y - 1) + 1);
      }
      at(x, y) = static_cast<uint8_t>(d);
    }
  }
  for (int32_t y = height - 1; y >= 0; --y) {
    for (int32_t x = width - 1; x >= 0; --x) {
      if (at(x, y) == 0) continue;
      int d = at(x, y);
      if (x + 1 < width) d = std::min(d, at(x + 1, y) + 1);
      if (y + 1 < height) {
        for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
          d = std::min(d, at(nx, y + 1) + 1);
      }
      at(x, y) = static_cast<uint8_t>(d);
    }
  }
}

int32_t CSightLines::BlockedAround(POINT a, POINT b) {
  const SampledLine line(a, b);
  // The first sample is a itself.
  if (m_grid.ClearanceAt(a.x, a.y) == 0) return INT32_MAX;
  if (line.samples == 0) return 0;
  if (m_grid.ClearanceAt(b.x, b.y) != 0 && line.Predictable()) {
    for (size_t k = 0; k < m_wallCount; ++k) {
      const int32_t reach = WallReach(line, m_walls[k]);
      if (reach != 0) return reach;
    }
    int32_t lead = 0;
    int32_t minor = 0;
    const Sight sight = Jump(m_grid, line, lead, minor);
    if (sight == Sight::kClear) return 0;
    if (sight == Sight::kBlocked)
      return std::max(1, WallReach(line, RememberWall(line, lead, minor)));
  }
  return EverySampleBlocked(m_grid, line) ? 1 : 0;
}

int32_t CSightLines::WallReach(const SampledLine& line, const Wall& wall) const {
  if (wall.xLeads != line.xLeads) return 0;
  const int32_t sample = (wall.lead - line.leadStart) * line.leadStep;
  if (sample <= 0 || sample > line.samples) return 0;
  // How far the exact minor coordinate + 1/2 lies inside the wall's cells
  // there, less all that the float may stray: above 0, the sample is on the
  // wall.
  const double half = line.startHalf + line.slope * sample;
  const double margin =
      std::min(half - wall.low, wall.high + 1 - half) - (line.drift * sample + kExactError);
  if (margin <= 0) return 0;
  // Moving b by up to k cells in either axis moves the exact coordinate
  // there by at most 2k * sample / (samples - k) and the drift by k / 2^23
  // per sample. The line must keep its leading axis and direction, still
  // reach the wall's lead and stay predictable.
  const int32_t minorDistance = std::abs(line.minorEnd - line.minorStart);
  const auto fits = [&](int64_t k) {
    const double shift =
        2.0 * static_cast<double>(k) * sample / static_cast<double>(line.samples - k) +
        0x1p-23 * static_cast<double>(k) * sample;
    const double drift = (std::max(line.minorStart, line.minorEnd) + k + 3) * 0x1p-23;
    return shift < margin && drift * static_cast<double>(line.samples + k) < 0.25;
  };
  int64_t k = std::min({int64_t{line.samples} - sample,
                        (int64_t{line.samples} - minorDistance - (line.xLeads ? 1 : 0)) / 2,
                        static_cast<int64_t>(margin * line.samples / (2.0 * sample + margin))});
  while (k > 0 && !fits(k)) --k;
  return static_cast<int32_t>(std::max<int64_t>(k, 0)) + 1;
}

const CSightLines::Wall& CSightLines::RememberWall(const SampledLine& line, int32_t lead,
                                                   int32_t minor) {
  for (size_t k = 0; k < m_wallCount; ++k) {
    const Wall& wall = m_walls[k];
    if (wall.xLeads == line.xLeads && wall.lead == lead && minor >= wall.low && minor <= wall.high)
      return wall;
  }
  const int32_t limit = line.xLeads ? m_grid.height : m_grid.width;
  Wall& wall = m_walls[m_nextWall];
  wall = Wall{line.xLeads, lead, minor, minor};
  while (wall.low > 0 && line.ClearanceAt(m_grid, lead, wall.low - 1) == 0) --wall.low;
  while (wall.high + 1 < limit && line.ClearanceAt(m_grid, lead, wall.high + 1) == 0) ++wall.high;
  m_nextWall = (m_nextWall + 1) % kWalls;
  m_wallCount = std::min(m_wallCount + 1, kWalls);
  return wall;
}
