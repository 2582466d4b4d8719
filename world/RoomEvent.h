#pragma once
// What a room receives from the frame loop: one event per frame, and the line
// hooks the talk controller raises around lines of dialogue.
#include <cstdint>

// Event types. 1 to 15 are the object list's pointer codes (4 k + m with k 1
// walkable ground, 2 blocked ground, 3 an object; m 0 down, 1 up, 2 hold,
// 3 double tap; a move is k alone), 16 to 22 come from the action popup and
// 24 to 28 from the inventory bar.
enum RoomEventType : int32_t {
  EVT_NONE = 0,
  EVT_MOVE_WALKABLE = 1,
  EVT_MOVE_BLOCKED = 2,
  EVT_MOVE_OBJECT = 3,
  EVT_DOWN_WALKABLE = 4,
  EVT_TAP_WALKABLE = 5,
  EVT_HOLD_WALKABLE = 6,
  EVT_DOUBLE_WALKABLE = 7,
  EVT_DOWN_BLOCKED = 8,
  EVT_TAP_BLOCKED = 9,
  EVT_HOLD_BLOCKED = 10,
  EVT_DOUBLE_BLOCKED = 11,
  EVT_DOWN_OBJECT = 12,
  EVT_TAP_OBJECT = 13,
  EVT_HOLD_OBJECT = 14,
  EVT_DOUBLE_OBJECT = 15,
  EVT_POPUP_HOVER = 16,
  EVT_POPUP_HOVER1 = 17,
  EVT_POPUP_HOVER2 = 18,
  EVT_POPUP_HOVER3 = 19,
  EVT_LOOK = 20,
  EVT_USE = 21,
  EVT_TALK = 22,
  EVT_ITEM_HOVER2 = 23,
  EVT_ITEM_HOVER = 24,
  EVT_ITEM_PICK = 25,
  EVT_ITEM_USE = 26,
  EVT_ITEM_CANCEL = 27,
  EVT_BAR_HOVER = 28,
};

inline constexpr bool IsDoubleTap(int32_t type) {
  return type == EVT_DOUBLE_WALKABLE || type == EVT_DOUBLE_BLOCKED || type == EVT_DOUBLE_OBJECT;
}

// One frame's event: the object (or item) concerned, a second one (the target
// of an item), the pen on the screen and the same point in the world.
struct CRoomEvent {
  int32_t type = EVT_NONE;
  int32_t a = 0;
  int32_t b = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t wx = 0;
  int32_t wy = 0;
};

// A line's request to the current room: run OnLineAction before the line
// (before 1) or OnLineDone after it (before 0). The talker index names the
// text display that posted it and waits for the answer: 0 the main display,
// 1 the ambient one.
struct CDialogueHook {
  uint32_t before = 0;
  uint32_t talkerIndex = 0;
  uint32_t textId = 0;
  uint8_t lineIndex = 0;
  uint32_t lineKind = 0;
};
