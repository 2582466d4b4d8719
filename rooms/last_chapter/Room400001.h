#pragma once
// Room 0x400001, where the travel map's journey arrives in area 0x40. A
// character stands here, first in one place and, once room 0x400006 sent
// it, in a second; the hero brings three things to the place in front of
// it, turns his item into the countdown item (the three-minute countdown
// starts), and after line 23107 leaves the area by a cutscene. The exit at
// the right edge leads to room 0x400002.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom400001 : public CRoom {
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
  void SplitItem(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  void UseItems(const CRoomEvent& event);
  void AnimateNpc();

 private:
  void BuildObjects();
};
