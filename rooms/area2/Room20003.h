#pragma once
// Room 0x20003, reached from room 0x20001 and from room 0x20005 and
// leading back to one of them by the story's stage. Its sitter (0x1000C1)
// talks and plays an ambient animation on a timer, the shade (0x1000C2)
// plays animated sequences after its lines, and a stand-in takes the hero's
// place in one conversation. Three items are handed over in the hooks.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom20003 : public CRoom {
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
  void UpdateProgress(const CRoomEvent& event);
  void GestureOnItemUse(const CRoomEvent& event);

  // The sitter's ambient animation when its timer expired (the rest of
  // UpdateProgress).
  void PlayAmbientOnTimer();
  // The sitter's ambient animation; after line 8470 with its clips shown
  // and hidden by force.
  void PlayAmbient(bool forced);

 private:
  void BuildObjects();
};
