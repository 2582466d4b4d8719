// The classes the object factory builds, one row per object kind.
//
// A game-object class joins the factory by ONE row in the table below: its
// OBJ_* kind and the builder from resources/ObjectBuilders.h that matches
// what the kind attaches (for example {OBJ_ANIM,
// object_builders::WithImageAndFrames<CAnimSprite>}). Kinds without a row
// build nothing (the factory yields null), which is also the rule for 0x50000
// and every kind that is not an object kind.
#include <vector>

#include "objects/WalkMap.h"
#include "resources/ObjectBuilders.h"
#include "resources/ObjectFactory.h"

std::span<const ObjectCreatorRow> GetObjectCreators() {
  static const std::vector<ObjectCreatorRow> rows = {
      {OBJ_WALKMAP, object_builders::WalkMap<CWalkMap>},
  };
  return rows;
}
