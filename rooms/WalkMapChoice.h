#pragma once
// Rooms with more than one walk map make them all in Enter and choose one
// as their state asks, in Start or in a script.
#include <cstdint>

class CScene;

namespace steps {

// Makes the room's walk map `mapId` the scene's; false, with the walk map
// left as it was, when the room has none under that identifier.
bool ChooseWalkMap(CScene& scene, uint32_t mapId);

}  // namespace steps
