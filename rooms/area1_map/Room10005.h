#pragma once
// Room 0x10005: a scripted sequence with a cutscene when room 0x10003 sends
// the hero here, an object that reveals an item to take, an arrival
// animation on the first visit from the travel map, a departure to room
// 0x10003 after a line, and the right-hand exit, which leads to the travel
// map and, once the sequence has run, to room 0x20006.
#include "world/Room.h"
#include "world/RoomEvent.h"

class CRoom10005 : public CRoom {
 public:
  int Define() override;
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  // Reacts to no line: answers 1, which keeps the hook thread going.
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;

  // The handlers of OnEvent's chain, in its order; only HandleExits and
  // DepartAfterLine return 0, right after a room change.
  void RunCutsceneSequence();
  void RevealItem(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  int DepartAfterLine();
  void TakeItem(const CRoomEvent& event);
  void AnimateArrival();
};
