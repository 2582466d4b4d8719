#pragma once
// The start screen, room 0x10000001: the first room entered, and never
// again. With saved games it shows the title with a load and a new-game
// button; without, it starts a new game at once: the opening cutscene, then
// room 0x20006 with the arrival of a new game.
#include "world/Room.h"

namespace startroom {

class CStartRoom : public CRoom {
 public:
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  // No line of this room is hooked: both hooks answer 1, which keeps the
  // hook thread taking the next hook.
  int OnLineAction(int, uint32_t, int) override { return 1; }
  int OnLineDone(int, uint32_t, int) override { return 1; }
  int Define() override;

  // The buttons: a tap in a rectangle chooses.
  void HandleButtons(const CRoomEvent& event);
};

}  // namespace startroom

using startroom::CStartRoom;
