#pragma once
// Rooms with more than one walk map make them all in Enter and choose one
// as their state asks, in Start or in a script; a choice may give the
// chosen map priority bands by number, leaving a band out.
#include <cstdint>
#include <span>

class CScene;

namespace steps {

struct NumberedBand {
  int band;
  int first;
  int last;
};

// Makes the room's walk map `mapId` the scene's, with the bands given;
// false, with the walk map left as it was, when the room has none under
// that identifier.
bool ChooseWalkMap(CScene& scene, uint32_t mapId, std::span<const NumberedBand> bands = {});

}  // namespace steps
