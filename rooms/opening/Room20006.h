#pragma once
// Room 0x20006, the hub of area 2, where a new game begins. Exits lead up
// to 0x20001, through a door to 0x20007, left to 0x20008, down to 0x20009
// and right to 0x20004. The first start after a new game plays the arrival
// (the hero hidden, input off) until an action key leads to room 0x10002.
// The characters react to the flags their conversations raise once they are
// out of the conversation, and the line hooks stage the conversations.
//
// All of the room's state lives in game variables and in the objects Enter
// builds. A room manager run without a scene changes only the variables.
#include "rooms/opening/Room20006Page.h"
#include "world/Room.h"

class CScene;

namespace room20006 {

// Rooms 0x20002's clip and 0x20005's two pictures all taken (variables
// 0x70005, 0xA0005 and 0xA0006): the host's story goes on.
bool ConditionsA(CScene& scene);

class CRoom20006 : public CRoom {
 public:
  int Define() override;
  int Enter() override;
  int Leave() override;
  int Start() override;
  int Shutdown() override;
  int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
              int32_t wy) override;
  int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                  int32_t wy) override;
  int OnLineAction(int lineIndex, uint32_t textId, int lineKind) override;
  int OnLineDone(int lineIndex, uint32_t textId, int lineKind) override;

  // OnEvent's chain: 0 only with a room change.
  int HandleExits(const CRoomEvent& event);
  void OperateDoor(const CRoomEvent& event);
  int SpecialArrival();
  void AnimateIdle();
  void UseProgressObject(const CRoomEvent& event);
  void UseItemOnNpc(const CRoomEvent& event);
  void ItemLines();

  // The scene played when the girl has reached her last stage, on her use
  // and before some of her lines.
  void FinalScene();

 private:
  // Start: the arrival, or the normal room.
  void StartArrival();
  void StartNormal();
  // The girl's use word by the highest stage reached; each stage clears the
  // one before.
  void ShowTheGirlsUseWord();
  // OnEventSync: an ambient sound each time its timer expires.
  void PlayAmbientSound();
};

}  // namespace room20006

using room20006::CRoom20006;
