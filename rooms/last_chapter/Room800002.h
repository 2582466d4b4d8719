#pragma once
// Room 0x800002, the hub of area 0x80: a room wider than the screen with
// seven characters, from which the hero reaches rooms 0x800001, 0x800003,
// 0x800005 and 0x800006. Its characters idle, change looks and stage two
// conversations that room 0x800006 asks for; its scripts hand out items,
// end the area timer and send the hero to room 0x800007 when the area ends.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800002 : public CRoom {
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

 private:
  // OnEvent's chain: 0 only with a room change.
  int HandleObjects(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  void CycleIdleClips();
  void AlternateIdleClips();
};
