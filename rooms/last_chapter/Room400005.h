#pragma once
// Room 0x400005, between room 0x400003 (right) and room 0x400006 (left,
// through a passage that one of the room's lines opens). A machine turns
// items into others while the hero stands in its clips, three pictures are
// taken as items, and the closed passage answers a tap with one of three
// blocked animations.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom400005 : public CRoom {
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
  void RunMachine(const CRoomEvent& event);
  void UseItemOnMachine(const CRoomEvent& event);
  void TakeObjects(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  // One of the three blocked animations, played and waited for; 1.
  void PlayBlockedAnimation();

 private:
  void BuildObjects();
};
