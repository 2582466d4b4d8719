#pragma once
// Room 0x40001, the only room of area 0x4, reached from the travel map and
// left back to it at its left edge, on a background wider than the screen.
// Three characters run idle chains of their own; the hero takes three
// pictures as items; the scenes around lines 16157 to 16162 change the
// characters for good: the middle one leaves, the right one takes its
// second state, the left one hands over an item.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom40001 : public CRoom {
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
  void TakeItems(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  void AnimateIdleB();
  void AnimateIdleA();
  void UpdateDialogueLines();

 private:
  void BuildObjects();
};
