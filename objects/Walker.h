#pragma once
// The hero's path finder and mover. Once a path is found it advances a float
// position along it once a frame, by a step that follows the time elapsed,
// the segment's direction and the walk map's scale value, and reports the
// facing of the current segment.
//
// Facings are degrees: 0 toward the viewer, 90 left, 180 away, 270 right,
// the diagonals between.
#include <cstdint>

#include "objects/PathFinder.h"
#include "resources/Timer.h"

class CWalker : public CPathFinder {
 public:
  CWalker() = default;
  virtual ~CWalker() = default;

  // Pixels per animation frame at full size.
  void SetBaseStep(uint8_t pixels) { m_baseStep = pixels; }
  uint8_t GetBaseStep() const { return m_baseStep; }
  // Animation frames per second; 0 behaves as 1.
  void SetStepRate(uint8_t framesPerSecond) { m_stepRate = framesPerSecond; }
  uint8_t GetStepRate() const { return m_stepRate; }

  // Places the walk at the path's start (its last point). 1 when there is a
  // segment to walk; a single point gives facing 0 and 0; an empty path 0
  // with the outputs untouched.
  bool StartWalk(POINT& position, int32_t& facing);
  // One frame of walking: at most one step, less when less than a frame's
  // time has passed. 1 while segments remain, 0 once the goal is reached.
  bool Step(POINT& position, int32_t& facing);

  static int32_t Direction(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // Pixels per animation frame at a place: the sprite scale there times the
  // base step.
  float StepLength(int32_t x, int32_t y) const;
  // The walk map's scale value; 96 without a walk map.
  int32_t ScaleAt(int32_t x, int32_t y) const;

  float GetCurrentStepLength() const { return m_stepLength; }
  // The walk goes from path point [index] to path point [index - 1].
  int32_t GetSegmentIndex() const { return m_segment; }

 private:
  // Ends the current segment on its far point.
  bool ReachSegmentEnd(POINT to, POINT& position);

  uint8_t m_baseStep = 5;
  uint8_t m_stepRate = 15;
  int32_t m_segment = 0;
  float m_x = 0;
  float m_y = 0;
  float m_stepLength = 0;
  // Only its elapsed time is used; it keeps counting past its interval.
  CTimer m_clock;
  int32_t m_prevElapsed = 0;
};
