#pragma once
// Room 0x200001, the only room of area 0x20: a character who reacts when
// the hero first steps onto the bottom strip, a puzzle that exchanges the
// walk maps by where the hero stands, a hatch the hero opens, the scenes
// that lines leave pending, and two ways back to the travel map.
#include "world/Room.h"

class CRoom200001 : public CRoom {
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

  // OnEvent's chain: the puzzle and the pending scenes, then the
  // exits (0 only right after a room change).
  void WalkMapScript(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
};
