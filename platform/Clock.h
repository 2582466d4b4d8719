#pragma once
// The one clock of the program: tick count and high-resolution counter.
//
// With PEMBLET_FIXED_STEP_MS set, time does not follow the wall clock: each
// presented frame advances it by the step, and a sleep on the main thread
// advances it by the time slept without waiting, so a run is repeatable.
// Sleeps on other threads wait in real time and leave the clock alone.
#include <cstdint>

// Milliseconds since start.
uint32_t GetTickCount();
// Microsecond counter and its frequency (1,000,000).
bool QueryPerformanceCounter(int64_t* count);
bool QueryPerformanceFrequency(int64_t* frequency);
// Sleeps (or, on the main thread under the fixed-step clock, advances time).
void Sleep(uint32_t ms);

// Marks the calling thread as the main thread (the one whose sleeps advance
// the fixed-step clock). Called once at start.
void ClockSetMainThread();
bool ClockIsFixedStep();
// Fixed-step clock only: advance by one frame step. Called when a frame is
// presented.
void ClockAdvanceFrame();
// Test hook: switch the fixed-step clock on (step > 0) or off (0) and reset
// it to zero.
void ClockSetFixedStep(uint32_t stepMs);
