/*
 * Door toggle keyed by a clip identifier: the variable and the use word change even when the clip
 * is missing, and a found clip plays once forward to open or backward to close.
 */
#include "rooms/DoorToggle.h"

#include "objects/AnimSprite.h"
#include "rooms/RoomSteps.h"
#include "world/GameState.h"
#include "world/Scene.h"

namespace steps {

bool ToggleDoor(CScene& scene, uint32_t doorId, uint32_t openVar) {
  CGameState* state = scene.GetGameState();
  // open is the new state: any value but 1 counts as shut, so this call opens the door.
  const bool open = state->GetVar(openVar) != 1;
  state->SetVar(openVar, open ? 1 : 0);
  scene.SetVerbText3(doorId, open ? kWordClose : kWordOpen);
  if (CAnimSprite* door = FindClip(scene, doorId)) {
    door->SetPingPong(0);
    door->SetRepeatCount(1);
    door->SetMode(ANIM_ALL);
    door->SetDirection(open ? 0 : 1);
    door->Play(PLAY_PLAYING);
  }
  return open;
}

void ShowDoor(CScene& scene, uint32_t doorId, uint32_t openVar) {
  const bool open = scene.GetGameState()->GetVar(openVar) == 1;
  if (CAnimSprite* door = FindClip(scene, doorId)) {
    door->SetFrame(open ? door->LastFrame() : door->FirstFrame());
  }
  scene.SetVerbText3(doorId, open ? kWordClose : kWordOpen);
}

}  // namespace steps
