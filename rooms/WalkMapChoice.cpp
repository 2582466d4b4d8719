#include "rooms/WalkMapChoice.h"

#include "objects/WalkMap.h"
#include "rooms/RoomSteps.h"
#include "world/Scene.h"

namespace steps {

bool ChooseWalkMap(CScene& scene, uint32_t mapId, std::span<const NumberedBand> bands) {
  auto* map = dynamic_cast<CWalkMap*>(scene.FindRoomObject(mapId));
  if (map == nullptr) {
    LogMissing("walk map: not there", mapId);
    return false;
  }
  scene.SetWalkMap(map);
  for (const NumberedBand& band : bands) map->SetBand(band.band, band.first, band.last);
  return true;
}

}  // namespace steps
