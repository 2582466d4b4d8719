#pragma once
// Room 0x80001, the first room of area 0x8, entered from the travel map at
// its left or right edge and from room 0x80002. A character's long sequence
// after one line of dialogue leaves a switch usable; throwing the switch
// opens a passage (another walk map) with the exits to room 0x80002 and to
// the map's west side.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom80001 : public CRoom {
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
  int HandleExits(const CRoomEvent& event);
  void OperateSwitch(const CRoomEvent& event);
};
