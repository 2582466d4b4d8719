#pragma once
// Room 0x400004, the sliding-tile puzzle behind room 0x400003's door: eight
// tiles and an empty place on a 3 by 3 grid, played against the budget the
// countdown left. A tile the pen points at shows where it would slide; a
// tap slides it into the empty place when it is next to it. With all eight
// home the view shakes for 100 steps and the room changes back, solved;
// with the budget spent the hero says line 25012 and the room changes back
// once he is free.
//
// The layout lives in the room's variables across visits and saved games;
// the working records of a visit (positions, tap rectangles, the selected
// tile, the budget and the shake's step) are kept at file scope, rebuilt
// by every Enter.
#include "world/Room.h"

class CRoom400004 : public CRoom {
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
  int CheckSolved();
  void MoveTile(const CRoomEvent& event);
};
