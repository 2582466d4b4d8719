#include "rooms/OwnEntryObjects.h"

#include "world/Scene.h"

namespace steps {

uint32_t OwnEntry(uint32_t objectId) {
  const uint32_t kind = objectId >> 16;
  return ((kind == 2 ? 8u : 4u) << 16) | (objectId & 0xFFFF);
}

void AddOwnEntryObjects(CScene& scene, std::span<const uint32_t> ids) {
  for (uint32_t id : ids) scene.AddRoomObject(OwnEntry(id), id);
}

}  // namespace steps
