#pragma once
// The end screen, room 0x10000002: closes a finished game with the menu.
#include "world/Room.h"

class CEndRoom : public CRoom {
 public:
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
};
