#pragma once
// The travel map between the areas, room 0x10001: the hero walks as a small
// figure to the places that lead to rooms, captions name the places under
// the pen, and a journey carries him off to room 0x400001 when the story
// asks for it. Its Define declares the game's thirty story flags.
#include "world/Room.h"

class CMapRoom : public CRoom {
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

  // The places in their order, then the journey; 0 after a room change.
  int HandleRegions(const CRoomEvent& event);
};
