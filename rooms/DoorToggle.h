#pragma once
// A door: a clip with a state variable that is 1 while it stands open. The
// toggle plays the clip forward to open it or backward to close it, flips
// the variable and gives the door's use verb the word of the next action;
// Start shows it at rest on its last (open) or first (shut) frame.
#include <cstdint>

class CScene;

namespace steps {

// Built-in verb words of a door.
constexpr uint32_t kWordOpen = 10;
constexpr uint32_t kWordClose = 11;

// Plays the door open or shut, whichever it is not; true when it opens.
bool ToggleDoor(CScene& scene, uint32_t doorId, uint32_t openVar);
// Shows the door at rest as the variable says, with its verb word.
void ShowDoor(CScene& scene, uint32_t doorId, uint32_t openVar);

}  // namespace steps
