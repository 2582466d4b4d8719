#pragma once
// Room 0x80002, the middle room of area 0x8: the left edge leads back to
// room 0x80001, a door at the back to room 0x80003. The dialogue opens the
// door first; from then on the player works it. A pair of animations gives
// an item, an occasional animation plays on a random timer and another plays
// once when the hero first comes near it.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom80002 : public CRoom {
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

  // OnEvent's chain: 0 only with a room change.
  int HandleExits(const CRoomEvent& event);
  void OperateDoor(const CRoomEvent& event);
  void TakeItem(const CRoomEvent& event);
  void AnimateIdle();
  void TriggerOnApproach();
};
