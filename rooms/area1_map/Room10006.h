#pragma once
// Room 0x10006: a short scene without exits. The hero arrives from room
// 0x2000B's scripted scene, the room opens a conversation with its
// character, plays the character's clips around three of its lines, and
// sends the hero to room 0x10002 once the conversation has ended it.
#include "world/Room.h"

class CRoom10006 : public CRoom {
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

  // OnEvent's one handler: 0 right after the room change.
  int RunScene();
};
