#pragma once
// A room that makes several walk maps in Enter and chooses one later (by
// its mode in Start, or in a scene) makes a made map the scene's, with
// priority bands given by number: a map may leave a band out.
#include <cstdint>
#include <span>

class CScene;

namespace steps {

struct NumberedBand {
  int band;
  int first;
  int last;
};

// The room's walk map object becomes the scene's and gets the bands; a
// missing map changes nothing.
void SelectWalkMap(CScene& scene, uint32_t mapId, std::span<const NumberedBand> bands);

}  // namespace steps
