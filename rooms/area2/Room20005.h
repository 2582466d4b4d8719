#pragma once
// Room 0x20005, behind room 0x20004's door, whose state both rooms share.
// Two characters live here: one that talks with many clips and leaves for
// good after its last lines, and one that changes between two postures and
// plays long sequences after its lines; a voice moves about with the lines.
// The hero takes four pictures by using them and is handed two more by the
// lines; a cutscene the lines ask for ends in room 0x20003.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom20005 : public CRoom {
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
  void TakeItems(const CRoomEvent& event);
  void OperateDoor(const CRoomEvent& event);
  void AlternateIdleClips();
  int DeferredEffects();

 private:
  void BuildObjects();
};
