#pragma once
// The end screen, room 0x10000002, which closes a finished game: it
// silences the music, plays the closing cutscenes (the first only after
// the hero's arrival in the final room), marks the game finished and opens
// the menu, behind which it stays. Leaving the menu without loading a game
// runs the sequence again, without the first cutscene. It loads nothing,
// builds nothing and has no lines.
#include "world/Room.h"

class CEndRoom : public CRoom {
 public:
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  // Neither hooks nor per-frame work here; all three answer 1, which keeps
  // the hook thread taking the next hook.
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
};
