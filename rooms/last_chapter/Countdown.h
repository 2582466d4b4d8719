#pragma once
// The three-minute countdown of area 0x40. It runs on timer 0xF0001 of
// whichever of rooms 0x400001, 0x400002 and 0x400003 the hero is in, and
// lives on across room changes and saved games only in VarCountdownMs,
// which each of those rooms writes after every event it handled.
#include <cstdint>

class CScene;

namespace countdown {

constexpr uint32_t kTimer = 0xF0001;
// The item the countdown is carried as, and the one it was made from and
// turns back into.
constexpr uint32_t kCountdownItem = 0xA0281;
constexpr uint32_t kFormerItem = 0xA00C3;
constexpr int32_t kCountdownStartMs = 180000;
// What the hero says when the time ran out: the item turns back; the open
// puzzle closes.
constexpr uint32_t kLineItemReverts = 25025;
constexpr uint32_t kLinePuzzleCloses = 25012;

// Before line 23110: the countdown item, the variables, the timer.
void StartCountdown(CScene& scene);
// In Start: the timer again from the stored time while the countdown runs
// and the puzzle is not solved (a time run out starts it at 0).
void ResumeCountdown(CScene& scene);
// After a whole event chain that returned 1: the time left, stored.
void StoreCountdown(CScene& scene);
// Every frame: once the time ran out, the hero's line when he is free (500
// ms later again while he is not). `linePuzzleOpen` is what he says while
// the puzzle is open, 0 for nothing.
void CheckCountdown(CScene& scene, uint32_t linePuzzleOpen);
// Before line 25025: the item turns back and the countdown ends.
void RevertCountdownItem(CScene& scene);
// The tile puzzle's budget counts the steps of kBudgetStepMs left above
// kBudgetNoTimeLeft.
constexpr int kBudgetStepMs = 9000;
constexpr int32_t kBudgetNoTimeLeft = 12;
// The budget for the time left, a time below 0 counting as none.
int32_t PuzzleBudget(int32_t countdownMs);

}  // namespace countdown
