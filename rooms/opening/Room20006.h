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
#include "rooms/Script.h"
#include "rooms/opening/Room20006Page.h"
#include "world/Room.h"

// What the room's files share.
class CGameState;
class CScene;

namespace room20006 {

// Variables 0xA0005, 0xA0006 and 0x70005 of other rooms all set: the
// host's story goes on.
bool ConditionsA(const CGameState& state);

class CRoom20006 : public CRoom {
 public:
  // The room's own variables that other code names.
  static constexpr uint32_t kDoorOpen = 0xB0003;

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
  int HandleExits(int32_t type, int32_t wx, int32_t wy);
  int OperateDoor(int32_t type, int32_t a);
  int SpecialArrival();
  int AnimateIdle();
  int UseProgressObject(int32_t type, int32_t a);
  int UseItemOnNpc(int32_t type, int32_t a, int32_t b);
  int ItemLines();

  // The scene played when character 0x100124 has reached its last stage,
  // on its use and before some of its lines.
  void FinalScene();

 private:
  bool HasScene() const;
  CScene& Scene();
  int32_t Var(uint32_t id) const;
  void SetVar(uint32_t id, int32_t value);
  // Start: the arrival, or the normal room.
  void StartArrival();
  void StartNormal();
  // The girl's use word by the highest stage reached; each stage clears the
  // one before.
  void ShowTheGirlsUseWord();
  // Whether a character (or the hero: 0) is out of any conversation.
  bool IsFree(uint32_t groupId);
};

// The door to room 0x20007: its clip, its open flag and its sound.
constexpr steps::Door kDoor = {.clip = 0x20B0F, .openVar = CRoom20006::kDoorOpen, .sound = 0xD0123};
}  // namespace room20006

using room20006::CRoom20006;
