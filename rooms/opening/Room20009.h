#pragma once
// Room 0x20009, beside the hub: a door to room 0x2000A, a character whose
// one-time sequence brings out an object to take, a character with two idle
// sequences, a small group that stirs once per visit when the hero walks
// into the lower right corner, and the journey to the travel map that the
// dialogue starts.
#include "world/Room.h"

namespace room20009 {

class CRoom20009 : public CRoom {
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

  // The OnEvent chain, in order; those that return a result return 0 only
  // after a room change.
  void OperateDoor(const CRoomEvent& event);
  int HandleExits(const CRoomEvent& event);
  void ScriptedSequence(const CRoomEvent& event);
  void ItemPuzzles(const CRoomEvent& event);
  int ArrivalScript(const CRoomEvent& event);

 private:
  // The timers of the ambient animation and of the idle sequences, made and
  // started (Enter), and the sequences started and advanced (OnEventSync).
  void AddIdleTimers();
  void AnimateIdles();
};

}  // namespace room20009

using room20009::CRoom20009;
