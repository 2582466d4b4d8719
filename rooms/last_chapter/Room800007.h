#pragma once
// Room 0x800007, the scene that ends area 0x80, played without the hero:
// five characters stand in a fixed picture while conversation 34001 runs,
// the room plays clip sequences around some of its lines, and a figure in
// the lower left corner reacts to what happens around it. Once the final
// clip has played, cutscene 0x400005 runs and the game goes on to the final
// room. The player only watches: input and the cursor are off throughout.
//
// All of the room's state lives in game variables and in the objects Enter
// builds.
#include "world/Room.h"

class CRoom800007 : public CRoom {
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

  // OnEvent's chain: 0 only with the room change.
  void StartConversation();
  int EndScene();
  int UpdateReactionClips();
};
