/*
 * Adds each identifier, in span order, with OwnEntry(id) as its entry.
 */
#include "rooms/OwnEntryObjects.h"

#include "world/Scene.h"

namespace steps {

void AddOwnEntryObjects(CScene& scene, std::span<const uint32_t> ids) {
  for (uint32_t id : ids) scene.AddRoomObject(OwnEntry(id), id);
}

}  // namespace steps
