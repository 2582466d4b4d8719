/*
 * Finds a walk map among the room's objects by identifier and makes it the scene's, logging and
 * returning false when there is none.
 */
#include "rooms/WalkMapChoice.h"

#include "objects/WalkMap.h"
#include "rooms/RoomSteps.h"
#include "world/Scene.h"

namespace steps {

bool ChooseWalkMap(CScene& scene, uint32_t mapId) {
  auto* map = dynamic_cast<CWalkMap*>(scene.FindRoomObject(mapId));
  if (map == nullptr) {
    LogMissing("walk map: not there", mapId);
    return false;
  }
  scene.SetWalkMap(map);
  return true;
}

}  // namespace steps
