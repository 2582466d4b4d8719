#pragma once
// The start screen, room 0x10000001: the first room entered.
#include "world/Room.h"

class CStartRoom : public CRoom {
 public:
  int Enter() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;

 private:
  static constexpr uint32_t kOpeningCutscene = 0x400001;
  bool m_openingPlayed = false;
};
