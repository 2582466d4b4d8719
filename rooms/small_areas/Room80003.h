#pragma once
// Room 0x80003, the innermost room of area 0x8, reached from room 0x80002
// and left back to it. Its main character carries the room's long
// conversations, whose line hooks hand over items, play chains of clips and
// raise the story; a second character takes the hero's place for a while
// after one line.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom80003 : public CRoom {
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

  // OnEvent's chain: 0 only with a room change.
  void RestoreHero();
  int HandleExits(const CRoomEvent& event);

 private:
  void BuildObjects();
};
