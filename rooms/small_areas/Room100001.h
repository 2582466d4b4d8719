#pragma once
// Room 0x100001, the first room of area 0x10: a passage between the travel
// map and room 0x100002, with a speaker out of sight and three hotspots.
// Leaving for the map stands the hero on the side of area 0x8 nearest to
// area 0x10.
#include "world/Room.h"

class CRoom100001 : public CRoom {
 public:
  int Define() override;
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
};
