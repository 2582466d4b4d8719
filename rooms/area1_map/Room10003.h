#pragma once
// Room 0x10003, wider than the screen: a door to room 0x10002, the left edge
// to room 0x10004, two departures with its group to room 0x10005, and the
// scripted arrival of a new game, which plays the opening cutscene and sends
// the hero back to room 0x10002.
#include "world/Room.h"

class CRoom10003 : public CRoom {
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

  // The arrival, alone while it is due; else OnEvent's chain, in its order.
  // Only ArrivalCutscene, HandleExits and DepartureScenes return 0, right
  // after a room change.
  int ArrivalCutscene();
  int HandleExits(const CRoomEvent& event);
  void OperateDoor(const CRoomEvent& event);
  int DepartureScenes(const CRoomEvent& event);
  void AnimateAmbient();
};
