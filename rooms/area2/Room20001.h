#pragma once
// Room 0x20001, the upper room of area 2, 640 wide: exits to the travel map,
// through two doors to rooms 0x20002 and 0x20003, at the right edge to room
// 0x20004 and through a passage down to the hub 0x20006. Its speaker moves
// things about in an endless chain and fills the room with ambient lines,
// its carer runs a chain of its own, and the news that other rooms raise is
// heard here. It declares the game's news flags and the area's music track.
//
// All of the room's state lives in game variables and in the objects Enter
// builds, except the counter of the first ambient lines, which lasts one run
// of the program.
#include "world/Room.h"

class CRoom20001 : public CRoom {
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
  void AnimateIdleA();
  void UpdateNews();
  int AnimateIdleB();
  void ItemScenes(const CRoomEvent& event);

  // The text of the next line of the first ambient series; a counter of
  // the program run, not of the game.
  static uint32_t s_nChatterLine;

  // Door 0x2060A opened by the lines that lead to room 0x20003.
  void OpenSideDoor();

  // OnEventSync's idle timer: the flicker of clip 0x20608.
  void Flicker();

 private:
  void BuildObjects();
  // The ambient line at the end of a pass of the speaker's clip 0x20622.
  void TryAmbientLine();
};
