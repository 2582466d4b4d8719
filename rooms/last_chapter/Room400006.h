#pragma once
// Room 0x400006, the dead end of area 0x40, reached from room 0x400005
// through the passage; its one exit leads back there. Its story runs
// through dialogue: lines raise variables that its handlers answer with
// the next line, and its line hooks play the clips that go with the lines.
// The hero hides from line 27031 to line 27083 while a second character
// chatters, and may leave only once he holds item 0xA0301.
//
// Besides game variables and the objects Enter builds, the room keeps the
// second character's chatter counter (Room400006Page.h).
#include "world/Room.h"

class CRoom400006 : public CRoom {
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
  int HandleExits(const CRoomEvent& event);
  void DeferredLines();
  void ChatterReactions();

 private:
  void BuildObjects();
};
