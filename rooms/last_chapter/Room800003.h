#pragma once
// Room 0x800003, where area 0x80 begins. The hero first arrives here from
// room 0x400001's departure: the items of the earlier chapters are taken,
// a double stands in for him until he wakes and speaks, and two characters
// give him items in their lines. The exit at the top leads to the hub, room
// 0x800002, which also sends him back here. The room declares the items the
// later rooms use, and carries the area timer of area 0x80.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800003 : public CRoom {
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

  // OnEvent's chain: 0 only with a room change.
  int DeferredReactions();
  int HandleExits(const CRoomEvent& event);

 private:
  void BuildObjects();
  void FirstArrival();
  void WakeUp();
};
