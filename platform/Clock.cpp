/*
 * Gives tick and counter time in microseconds since static start, either from the steady clock or,
 * once a fixed step is set, from an atomic counter. Only ClockAdvanceFrame and main-thread Sleep
 * move that counter. The step is read from the environment at static initialisation;
 * ClockSetFixedStep replaces it and restarts the counter at zero.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Internal.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

const SteadyClock::time_point g_start = SteadyClock::now();
// Values outside 1..99999, or text that strtol cannot read as a number, leave the fixed step off.
std::atomic<uint32_t> g_stepMs{[] {
  const char* env = std::getenv("PEMBLET_FIXED_STEP_MS");
  if (env == nullptr) return 0u;
  const long value = std::strtol(env, nullptr, 10);
  return value > 0 && value < 100000 ? static_cast<uint32_t>(value) : 0u;
}()};
std::atomic<int64_t> g_fixedMicros{0};
// Starts as the thread running static initialisation, until ClockSetMainThread moves it.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

int64_t NowMicros() {
  if (g_stepMs.load(std::memory_order_relaxed) != 0) return g_fixedMicros.load();
  return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - g_start)
      .count();
}

}  // namespace

// As a 32-bit millisecond count it wraps after about 49.7 days.
uint32_t GetTickCount() { return static_cast<uint32_t>(NowMicros() / 1000); }

bool QueryPerformanceCounter(int64_t* count) {
  if (count == nullptr) return false;
  *count = NowMicros();
  return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
  if (frequency == nullptr) return false;
  *frequency = 1000000;
  return true;
}

void Sleep(uint32_t ms) {
  if (ClockIsFixedStep() && std::this_thread::get_id() == g_mainThread.load()) {
    g_fixedMicros.fetch_add(int64_t(ms) * 1000);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ClockSetMainThread() { g_mainThread.store(std::this_thread::get_id()); }

bool ClockIsFixedStep() { return g_stepMs.load(std::memory_order_relaxed) != 0; }

void ClockAdvanceFrame() {
  const uint32_t step = g_stepMs.load(std::memory_order_relaxed);
  if (step != 0) g_fixedMicros.fetch_add(int64_t(step) * 1000);
}

void ClockSetFixedStep(uint32_t stepMs) {
  g_fixedMicros.store(0);
  g_stepMs.store(stepMs);
}

bool platform_internal::IsMainThread() { return std::this_thread::get_id() == g_mainThread.load(); }
