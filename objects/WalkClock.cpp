/*
 * Times the walk on the performance counter: Restart records the count, and GetElapsedMs divides
 * the difference by the counter frequency into float seconds before scaling to whole milliseconds.
 */
#include "objects/WalkClock.h"

#include "platform/Clock.h"

namespace {

int64_t Counter() {
  int64_t count = 0;
  QueryPerformanceCounter(&count);
  return count;
}

}  // namespace

void CWalkClock::Restart() {
  m_start = Counter();
  m_running = true;
}

int32_t CWalkClock::GetElapsedMs() const {
  if (!m_running) return 0;
  int64_t frequency = 1;
  QueryPerformanceFrequency(&frequency);
  const float seconds =
      static_cast<float>(static_cast<double>(Counter() - m_start) / static_cast<double>(frequency));
  return static_cast<int32_t>(seconds * 1000.0f);
}
