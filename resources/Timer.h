#pragma once
// A one-shot interval timer on the high-resolution counter: it answers
// whether a duration in milliseconds has passed since it was started. Used
// as a member of other objects and, built by identifier, as a game object
// that room scripts poll.
#include <cstdint>

#include "resources/Resource.h"

class CTimer : public CResource {
 public:
  CTimer() : CResource(RES_OBJECT, SUB_TIMER) {}

  // Ignored (0) while running; else starts the interval and returns 1. A
  // negative time counts as 0: the timer expires at its first test.
  int Start(int32_t ms);
  // Starts for baseMs plus a random part from 0 to spreadMs - 1.
  int StartRandom(uint32_t baseMs, uint32_t spreadMs);
  int Stop();
  bool IsRunning() const { return m_bRunning != 0; }
  // 1 once the interval has passed; a nonzero `stop` then stops the timer.
  int IsExpired(int stop);
  int HasElapsed(uint32_t ms) const;
  // Negative once the interval has passed without a stop.
  int GetRemainingMs() const;
  int GetElapsedMs() const;

 private:
  float ElapsedSeconds() const;

  float m_fDuration = 0.0f;
  uint32_t m_bRunning = 0;
  int64_t m_llStart = 0;
};
