#pragma once
// Room 0x800006, a side room of area 0x80 with three characters: two that
// idle in one of two poses, by the way the hero arrived, and a third whose
// clip runs forward before some of its lines and backward after others.
// The hero arrives only through story events, from room 0x800001 after its
// line 28107 and from the hub after the hub's conversation A; the left edge
// only makes him walk there and speak. Lines 33128 and 33145 send him to
// the hub for its two staged conversations once the third character is
// free. The room carries the area timer and the hook after line 29243, but
// not the call to room 0x800007.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800006 : public CRoom {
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
  void AnimateIdleA();
  void AnimateIdleB();
  void TakeObject(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
};
