#pragma once
// Room 0x20004, between rooms 0x20001 and 0x20005, whose door both rooms
// share. Five characters made of clips live here, with ambient animations
// on timers and a fourteen-clip loop; the hero takes three items through
// the lines, knocks on the door and is sent through it by the dialogue,
// and on the first visit a short introduction plays with input off.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom20004 : public CRoom {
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
  void OperateDoor(const CRoomEvent& event);
  void AdvanceAmbientLoop();
  void HandleDoorHotspot(const CRoomEvent& event);
  int HandleStoryEvents();
  void HandleCues();

  // OnEventSync's idle timers: the second character's blink and the gesture
  // it shares with the fourth; the first character's one-shot idle.
  void AnimateSecondAndFourth();
  void AnimateFirst();

 private:
  void BuildObjects();
  void SetUpClips();
};
