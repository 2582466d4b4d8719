#pragma once
// Room 0x800001, a side room of area 0x80, entered only from the hub. Its
// character runs a six-stage idle chain and is drawn in front of or behind
// the hero by where he stands; line 28017 hands the hero the area's timed
// item and starts the area timer; item 0xA0344 becomes 0xA0321 on a spot
// of the floor. Line 28107 sends the hero on to room 0x800006.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800001 : public CRoom {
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
  int UseItemOnHotspot(const CRoomEvent& event);
  void AnimateNpc();
  int HandleExits(const CRoomEvent& event);

 private:
  void BuildObjects();
};
