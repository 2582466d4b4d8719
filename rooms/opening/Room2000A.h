#pragma once
// Room 0x2000A, behind the door of room 0x20009: four characters idling on
// their timers, an item to take, trades and clip exchanges in the
// conversations, a character that moves to a second place, and two ways
// back to room 0x20009 (the right edge, and the exit the dialogue asks for).
#include "world/Room.h"

namespace room2000A {

class CRoom2000A : public CRoom {
 public:
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  int Define() override;

  // The OnEvent chain, in order; only HandleExits returns 0, after a room
  // change.
  int HandleExits(const CRoomEvent& event);
  void TakeItem(const CRoomEvent& event);
  // The idle sequences of the four characters.
  void AnimateNpcA();
  void AnimateNpcB();
  void AnimateNpcC();
  void AnimateNpcD();

 private:
  // The idle timers made and started (Enter), and the idle sequences
  // started as their timers expire (OnEventSync).
  void AddIdleTimers();
  void StartIdles();
  // The first story phase, in which the second character rests unseen.
  bool InPhaseOne() const;
};

}  // namespace room2000A

using room2000A::CRoom2000A;
