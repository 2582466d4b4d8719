/*
 * Looks the object up as a sprite and passes its stored walk point to WalkHeroTo.
 */
#include "rooms/ObjectWalk.h"

#include "objects/Sprite.h"
#include "rooms/RoomSteps.h"

namespace steps {

void WalkHeroToObject(CRoom& room, uint32_t objectId) {
  const CSprite* object = FindSprite(SceneOf(room), objectId);
  if (object == nullptr) return;
  WalkHeroTo(room, object->m_ptWalkPoint.x, object->m_ptWalkPoint.y);
}

}  // namespace steps
