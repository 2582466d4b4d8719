#pragma once
// One queued pen event on the logical landscape screen.
#include <cstdint>

enum PenEventType : uint8_t {
  PEN_NONE = 0,    // once, after the last event of a release (never queued)
  PEN_DOWN = 1,    // pen touches the screen
  PEN_MOVE = 2,    // pen moved outside the move box
  PEN_UP = 3,      // pen lifted, except the lift that ends a double tap
  PEN_HOLD = 4,    // the hold timer (never started by the game)
  PEN_DOUBLE = 5,  // double tap
};

struct InputEvent {
  uint8_t type = PEN_NONE;
  int32_t x = 0;
  int32_t y = 0;
};
