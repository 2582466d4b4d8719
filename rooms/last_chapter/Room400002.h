#pragma once
// Room 0x400002, the second room of area 0x40, wider than the screen,
// between rooms 0x400001 and 0x400003. Two characters talk with the hero,
// a third runs an endless cycle and a fourth is only heard. The dialogue
// switches the room into its second phase, where a spot holds an object
// that can be swapped for an item, three pickups work, and the scene of
// lines 24184 and 24185 opens the way to room 0x400003. The countdown of
// the area runs on through the room.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom400002 : public CRoom {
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
  void AnimateCycle();
  void TalkAndIdle(const CRoomEvent& event);
  int RunPendingLines();
  void UseItems(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
};
