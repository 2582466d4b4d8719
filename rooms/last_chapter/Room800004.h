#pragma once
// Room 0x800004, a side room of area 0x80 with three characters, Left,
// Middle and Right after their places, who idle in clip loops on timers and
// act out clip sequences that dialogue lines request. The hero takes two
// items here, and a late line sends him back to room 0x800005. The room
// carries the area timer (its own timer 0xF0005) and the call to room
// 0x800007.
//
// All of the room's state lives in game variables and in the objects Enter
// builds. The timers that only the dialogue starts (the end of Middle's
// sequence, Left's idle loop) are not kept: leaving the room in its second
// phase loses them.
#include "world/Room.h"

class CRoom800004 : public CRoom {
 public:
  int Define() override;
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int Shutdown() override;

  // OnEvent's chain: 0 only with a room change.
  void AnimateIdleLeft();
  void AnimateIdleMiddle();
  void AnimateIdleRight();
  void RunSequenceLeft();
  int SceneCallAndItemUse(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
};
