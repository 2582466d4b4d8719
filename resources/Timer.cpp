/*
 * Measures time as counter ticks since Start divided by the counter frequency, compared in seconds
 * as a float against the stored duration. Stop zeroes the duration and the running flag, and every
 * query returns 0 while stopped.
 */
#include "resources/Timer.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

float Seconds(uint32_t ms) { return static_cast<float>(ms * 0.001); }

}  // namespace

int CTimer::Start(int32_t ms) {
  if (m_bRunning != 0) return 0;
  // Negative times clamp to 0 before conversion to seconds.
  m_fDuration = Seconds(static_cast<uint32_t>(std::max(ms, 0)));
  QueryPerformanceCounter(&m_llStart);
  m_bRunning = 1;
  return 1;
}

int CTimer::StartRandom(uint32_t baseMs, uint32_t spreadMs) {
  // A spread of 0 would wrap to the whole unsigned range; it means no spread.
  if (spreadMs == 0) spreadMs = 1;
  // The Random value is scaled by 1/32767 times spreadMs - 1 and rounded: a base of 1000, a spread
  // of 10 and a value of 32767 give Start(1009).
  const float f =
      static_cast<float>(Random()) * (1.0f / 32767.0f) * static_cast<float>(spreadMs - 1);
  const auto random = static_cast<uint32_t>(static_cast<double>(f) + 0.5);
  return Start(static_cast<int32_t>(baseMs + random));
}

int CTimer::Stop() {
  m_fDuration = 0.0f;
  m_bRunning = 0;
  return 1;
}

float CTimer::ElapsedSeconds() const {
  int64_t now = 0;
  int64_t frequency = 1;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<float>(static_cast<double>(now - m_llStart) / static_cast<double>(frequency));
}

int CTimer::IsExpired(int stop) {
  if (m_bRunning == 0) return 0;
  if (ElapsedSeconds() < m_fDuration) return 0;
  if (stop != 0) Stop();
  return 1;
}

// Compares against the given time, not the duration the timer was started with.
int CTimer::HasElapsed(uint32_t ms) const {
  return m_bRunning != 0 && ElapsedSeconds() >= Seconds(ms) ? 1 : 0;
}

int CTimer::GetRemainingMs() const {
  if (m_bRunning == 0) return 0;
  return static_cast<int>((m_fDuration - ElapsedSeconds()) * 1000.0f);
}

int CTimer::GetElapsedMs() const {
  if (m_bRunning == 0) return 0;
  return static_cast<int>(ElapsedSeconds() * 1000.0f);
}
