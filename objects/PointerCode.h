#pragma once
// Pointer codes: 4 x k + m for a pen event, with k 1 walkable ground, 2
// blocked ground, 3 an object, and m 0 down, 1 up, 2 hold, 3 double tap; a
// move is k alone; 0 is none.
#include <cstdint>

enum PointerCode : int32_t {
  PC_NONE = 0,
  PC_MOVE_WALK = 1,
  PC_MOVE_BLOCKED = 2,
  PC_MOVE_OBJECT = 3,
  PC_DOWN_WALK = 4,
  PC_UP_WALK = 5,
  PC_HOLD_WALK = 6,
  PC_DOUBLE_WALK = 7,
  PC_DOWN_BLOCKED = 8,
  PC_UP_BLOCKED = 9,
  PC_HOLD_BLOCKED = 10,
  PC_DOUBLE_BLOCKED = 11,
  PC_DOWN_OBJECT = 12,
  PC_UP_OBJECT = 13,
  PC_HOLD_OBJECT = 14,
  PC_DOUBLE_OBJECT = 15,
};

inline bool IsMoveCode(int code) { return code >= 1 && code <= 3; }
// The pen action of a code of 4 or above: 0 down, 1 up, 2 hold, 3 double tap.
inline bool IsPenCode(int code, int action) {
  return code >= 4 && code <= 15 && (code & 3) == action;
}
inline bool IsDownCode(int code) { return IsPenCode(code, 0); }
inline bool IsUpCode(int code) { return IsPenCode(code, 1); }
inline bool IsHoldCode(int code) { return IsPenCode(code, 2); }
inline bool IsDoubleCode(int code) { return IsPenCode(code, 3); }
