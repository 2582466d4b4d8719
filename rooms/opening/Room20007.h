#pragma once
// Room 0x20007, behind the hub's door: the keeper 0x100141 with its rest
// clip on a timer, the visitor 0x100143 of later story states with the
// ambient lines, the scenes of the hero and the keeper staged by the line
// hooks, and the one way back to the hub.
#include "world/Room.h"

namespace room20007 {

class CRoom20007 : public CRoom {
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

  // The steps of OnEvent's chain; 0 stops the chain after a room change.
  int HandleExits(const CRoomEvent& event);
  void EndHeroAnimation();
  void UpdateLines();

 private:
  void BuildObjects();
  // The idle timers (OnEventSync): the keeper's rest clip played once more,
  // and the next ambient line.
  void ReplayRestClip();
  void SayAmbientLine();
};

}  // namespace room20007

using room20007::CRoom20007;
