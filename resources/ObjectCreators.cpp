// The classes the object factory builds, one row per object kind.
//
// A game-object class joins the factory by ONE row in the table below: its
// OBJ_* kind and the builder from resources/ObjectBuilders.h that matches
// what the kind attaches, for example
//   {OBJ_ANIM, object_builders::WithImageAndFrames<CAnimSprite>},
// Kinds without a row build nothing (the factory yields null), which is also
// the rule for 0x50000 and every value that is not an object kind.
#include <vector>

#include "objects/Timer.h"
#include "objects/WalkMap.h"
#include "resources/ObjectBuilders.h"
#include "resources/ObjectFactory.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"

std::span<const ObjectCreatorRow> GetObjectCreators() {
  static const std::vector<ObjectCreatorRow> rows = {
      {OBJ_WALKMAP, object_builders::WalkMap<CWalkMap>},
      {OBJ_SPEECH, object_builders::WithSound<CSpeechSound, CSoundResource>},
      {OBJ_MUSIC, object_builders::WithSound<CMusicTrack, CSoundResource>},
      {OBJ_EFFECT, object_builders::WithSound<CEffectSound, CSoundResource>},
      {OBJ_TIMER, object_builders::Plain<CTimer>},
  };
  return rows;
}
