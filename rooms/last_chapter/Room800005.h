#pragma once
// Room 0x800005, between the hub and room 0x800004, twice the screen's
// width. Its left and right exits lead back to the hub; a door, which works
// once line 31088 took its item, leads to room 0x800004 while it is open.
// Two characters idle at the left until the departure scene of line 31096
// or 31099, after which their picture can be taken. The room carries the
// area timer and the call to room 0x800007.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800005 : public CRoom {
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
  void OperateDoor(const CRoomEvent& event);
  void AnimateIdle();
  int TakeItem(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
};
