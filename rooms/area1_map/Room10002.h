#pragma once
// Room 0x10002, where a new game's hero arrives: an arrival scene with input
// off that sends him on to room 0x10003, a door to that room, a left pair of
// clips that opens and closes, items to take and a receptacle that takes
// four items and gives one back, and the line hooks around its texts.
#include "world/Room.h"

class CRoom10002 : public CRoom {
 public:
  int Enter() override;
  int Leave() override;
  int Start() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  int Define() override;

  // The handlers of OnEvent's chain, in its order; only HandleExit and
  // LeaveAfterArrival return 0, right after a room change.
  void TakeItem(const CRoomEvent& event);
  void OperateLeftClips(const CRoomEvent& event);
  void OperateDoor(const CRoomEvent& event);
  int HandleExit(const CRoomEvent& event);
  void PlaceItems(const CRoomEvent& event);
  void PlayArrival();
  int LeaveAfterArrival();
};
