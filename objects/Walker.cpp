/*
 * Moves the walker along a path whose start is its last point and whose goal is index 0; each
 * segment runs from index m_segment to m_segment - 1. StartWalk sets the float position, step
 * length and clock, and until it has set a segment Step returns 0 without moving. Each Step turns
 * the time since the previous call into a distance, moves the float position, grows or shrinks the
 * step length along the segment and hands back the rounded position. ReachSegmentEnd snaps to the
 * far point whenever it is reached.
 */
#include "objects/Walker.h"

#include <algorithm>
#include <cmath>

#include "objects/WalkMap.h"
#include "objects/WalkMath.h"

namespace {

constexpr int32_t kScaleWithoutMap = 96;

}  // namespace

int32_t CWalker::ScaleAt(int32_t x, int32_t y) const {
  const CWalkMap* map = GetWalkMap();
  return map == nullptr ? kScaleWithoutMap : map->GetScaleValue(x, y);
}

// Scale 96 with base step 5 gives (84.75 + 7) * 0.01 * 5 = 4.5875 pixels; scale 0 gives 0.35.
float CWalker::StepLength(int32_t x, int32_t y) const {
  return (0.8828125f * static_cast<float>(ScaleAt(x, y)) + 7.0f) * 0.01f *
         static_cast<float>(m_baseStep);
}

// A ratio of at most 0.5 counts as vertical and at least 2 as horizontal: dx 3, dy 4 gives 0.75, a
// diagonal, so 315.
int32_t CWalker::Direction(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  const int32_t dx = toX - fromX;
  const int32_t dy = toY - fromY;
  if (dx == 0) return dy < 0 ? 180 : 0;
  if (dy == 0) return dx < 0 ? 90 : 270;
  const float f = std::fabs(static_cast<float>(dx) / static_cast<float>(dy));
  if (f <= 0.5f) return dy > 0 ? 0 : 180;
  if (f >= 2.0f) return dx < 0 ? 90 : 270;
  if (dx < 0) return dy > 0 ? 45 : 135;
  return dy < 0 ? 225 : 315;
}

bool CWalker::StartWalk(POINT& position, int32_t& facing) {
  if (m_path.empty()) return false;
  m_segment = static_cast<int32_t>(m_path.size()) - 1;
  const POINT start = m_path.back();
  position = start;
  m_x = static_cast<float>(start.x);
  m_y = static_cast<float>(start.y);
  m_stepLength = StepLength(start.x, start.y);
  if (m_segment == 0) {
    facing = 0;
    return false;
  }
  const POINT next = m_path[m_segment - 1];
  facing = Direction(start.x, start.y, next.x, next.y);
  // Restarting sets the baseline, so the first Step measures time from the walk's start.
  m_clock.Stop();
  m_clock.Start(1000);
  m_prevElapsed = m_clock.GetElapsedMs();
  return true;
}

bool CWalker::ReachSegmentEnd(POINT to, POINT& position) {
  m_x = static_cast<float>(to.x);
  m_y = static_cast<float>(to.y);
  m_stepLength = StepLength(to.x, to.y);
  position = to;
  --m_segment;
  return m_segment != 0;
}

bool CWalker::Step(POINT& position, int32_t& facing) {
  // Keeps both m_segment and m_segment - 1 valid path indices.
  if (m_segment < 1 || static_cast<size_t>(m_segment) >= m_path.size()) return false;
  const int32_t now = m_clock.GetElapsedMs();
  const int32_t dt = now - m_prevElapsed;
  m_prevElapsed = now;
  // At 15 frames per second a frame lasts 66.7 ms; 33 ms at step 4.5875 gives m of about 2.27, and
  // a long pause moves at most one whole step.
  const float frameMs = 1000.0f / static_cast<float>(std::max<uint8_t>(m_stepRate, 1));
  const float m = std::min(m_stepLength * static_cast<float>(dt) / frameMs, m_stepLength);

  const POINT from = m_path[m_segment];
  const POINT to = m_path[m_segment - 1];
  facing = Direction(from.x, from.y, to.x, to.y);
  const int32_t dx = to.x - from.x;
  const int32_t dy = to.y - from.y;
  // A segment of zero length is reached at once.
  if (dx == 0 && dy == 0) return ReachSegmentEnd(to, position);
  const float fdx = static_cast<float>(dx);
  const float fdy = static_cast<float>(dy);
  const float length = std::sqrt(fdx * fdx + fdy * fdy);
  const float lengthChange = StepLength(to.x, to.y) - StepLength(from.x, from.y);

  // Vertical steps are three quarters and diagonal ones seven eighths of a
  // horizontal step.
  float moveX = 0;
  float moveY = 0;
  float distance;
  if (dx == 0) {
    moveY = dy >= 0 ? 0.75f * m : -0.75f * m;
    distance = 0.75f * m;
  } else if (dy == 0) {
    moveX = dx > 0 ? m : -m;
    distance = m;
  } else {
    const float slope = std::fabs(fdy / fdx);
    // Chosen so the move's length is 0.875 * m: with slope 1 and m 4, sizeX is sqrt(6.125), about
    // 2.475 on each axis, about 3.5 in all.
    const float sizeX = std::sqrt(m * m * 0.765625f / (1.0f + slope * slope));
    moveX = dx > 0 ? sizeX : -sizeX;
    moveY = dy > 0 ? sizeX * slope : -(sizeX * slope);
    distance = 0.875f * m;
  }
  m_x += moveX;
  m_y += moveY;
  // The step length changes linearly along the segment.
  m_stepLength += lengthChange * distance / length;
  position = POINT{RoundHalfAway(m_x), RoundHalfAway(m_y)};

  // The rounded position, the one the hero is drawn at, decides whether the
  // far point is reached, judged by the segment's direction: a frame without
  // time (no move at all) then does not count as arriving on any segment.
  const bool reachedX = dx > 0 ? position.x >= to.x : position.x <= to.x;
  const bool reachedY = dy > 0 ? position.y >= to.y : position.y <= to.y;
  if (reachedX && reachedY) return ReachSegmentEnd(to, position);
  return true;
}
