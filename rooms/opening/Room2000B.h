#pragma once
// Room 0x2000B, the scripted scene that leaves area 2: entered only from the
// global item script, it hides the hero, takes the player's input and lets
// ten characters hold a conversation, stretch by stretch as the dialogue
// data raises the room's variables, then moves on to room 0x10006.
#include "world/Room.h"

namespace room2000B {

class CRoom2000B : public CRoom {
 public:
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  int Define() override;

  // The frame trigger and the end of its clip.
  void AnimateScene();
  // The opening, the stretches the data asks for and the end; 0 after the
  // room change.
  int RunScript();
};

}  // namespace room2000B

using room2000B::CRoom2000B;
