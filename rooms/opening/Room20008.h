#pragma once
// Room 0x20008, left of the hub: five characters around the host 0x100162
// with its idle chain, the visit of 0x100163 and 0x100164 staged by the
// line hooks, requests of the dialogue carried out once the characters are
// free, the host drawn in front of or behind the hero by the hero's row,
// and the exits to the hub and to the travel map.
#include "rooms/Script.h"
#include "world/Room.h"

namespace room20008 {

class CRoom20008 : public CRoom {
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
  void AnimateNpc();
  int DeferredReactions();

  // The host's second rest clip, blinking, endless; the guest's clips back
  // where they stand in the room (both for the hooks too).
  void ShowSecondRest();
  void PutTheGuestsClipsHome();

 private:
  void BuildObjects();
  void PlaceObjects();
  // The three flames replayed on their timers (OnEventSync).
  void ReplayFlames();
  // The host in front of the hero or behind him, by the hero's row.
  void UpdateDepth();
  void PutHost(bool inFront);
  // The visitors' corner closed once they have gone.
  void CloseTheVisitorsCorner();
};

}  // namespace room20008

using room20008::CRoom20008;
