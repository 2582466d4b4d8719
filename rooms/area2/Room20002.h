#pragma once
// Room 0x20002, behind the door of room 0x20001, to which the door is its
// only exit: both rooms share the door's state. Three characters of its own
// come and go with the conversations; an item sets off a four-clip scene,
// the hero picks up a clip and is handed a picture.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom20002 : public CRoom {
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
  void OperateDoor(const CRoomEvent& event);
  void PlayItemSequence(const CRoomEvent& event);
  void TakeItem(const CRoomEvent& event);
  void HideTakenPicture();
  int DeferredReactions();

 private:
  void BuildObjects();
};
