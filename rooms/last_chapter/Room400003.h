#pragma once
// Room 0x400003, the door to the tile puzzle. Line 23138 takes the
// countdown item and opens the puzzle; the time left on the countdown
// becomes the puzzle's budget when the hero goes in; line 25012 closes it
// again when the time runs out first. Once the puzzle is solved the room
// shows its third view and opens the way to room 0x400005. Its background
// is loaded entry by entry so that the three views can be exchanged.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom400003 : public CRoom {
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
  int EnterPuzzle(const CRoomEvent& event);
  void ArrivalRemark();
  int HandleExits(const CRoomEvent& event);
};
