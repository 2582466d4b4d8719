#pragma once
// Room 0x10004, off room 0x10003's left edge, its only neighbour: a figure
// with an idle cycle and gestures after lines, pictures that give items, the
// hero's pose sequence, an exit refused while the pose holds the figure, and
// a departure after the conversation.
#include "world/Room.h"

class CRoom10004 : public CRoom {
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

  // OnEvent's chain, in its order; ScriptedDeparture and HandleExits return
  // 0 right after a room change.
  void HandleObjects(const CRoomEvent& event);
  int ScriptedDeparture();
  int HandleExits(const CRoomEvent& event);
  // OnEventSync's idle cycle of the figure.
  void RunIdleCycle();
};
