#pragma once
// The start screen, room 0x10000001: the first room entered, and never
// again. With saved games it shows the title with a load and a new-game
// button; without, it starts a new game at once: the opening cutscene, then
// room 0x20006 with the arrival of a new game.
#include "rooms/SharedVars.h"
#include "world/Room.h"

// The start screen's game variables.
constexpr uint32_t VarLoadChosen = 0xD0000018;
constexpr uint32_t VarNewGameChosen = 0xD0000019;
constexpr uint32_t VarHasSavedGames = 0xD000001A;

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
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int Define() override;

  // The buttons: a tap in a rectangle chooses (always 1).
  int HandleButtons(int32_t type, int32_t wx, int32_t wy);
};

}  // namespace startroom

using startroom::CStartRoom;
