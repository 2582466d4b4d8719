#pragma once
// Room 0x100002, the second room of area 0x10: a character, a device the
// hero puts pictures on, and three pictures he carries between their places,
// the character and the device as the conversations go. Its only exit
// leads back to room 0x100001.
#include "world/Room.h"

class CRoom100002 : public CRoom {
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

  // OnEvent's chain, in its order: only HandleExit returns 0, right after a
  // room change.
  void PassThrough(const CRoomEvent& event);
  int HandleExit(const CRoomEvent& event);
  void CheckFlagSets(const CRoomEvent& event);
};
