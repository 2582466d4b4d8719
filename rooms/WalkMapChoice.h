#pragma once
// Rooms that build several walk maps in Enter switch between them later:
// the walk map made under the identifier becomes the scene's again, without
// making a new one. A missing map leaves the current one.
#include <cstdint>

class CScene;

namespace steps {

// True when the map was there and is now the scene's.
bool ChooseWalkMap(CScene& scene, uint32_t mapId);

}  // namespace steps
