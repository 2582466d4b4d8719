#pragma once
// Room 0x1000001, the final room: the hero meets three characters, and the
// closing conversation with them is staged through the room's line hooks
// (clip swaps, two cutscenes, two changes of music) while ambient sounds
// play until line 35090. After line 35102, once nobody speaks any more, the
// room hands over to the end screen. It has no exit.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom1000001 : public CRoom {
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
  int Shutdown() override;

  // OnEvent's chain: 0 only with the room change.
  int GoToEndScreen();
};
