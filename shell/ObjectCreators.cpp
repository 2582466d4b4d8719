// The classes the object factory builds, one row per object kind.
//
// A game-object class joins the factory by ONE row in the table below: its
// OBJ_* kind and the builder from objects/ObjectBuilders.h that matches
// what the kind attaches, for example
//   {OBJ_ANIM, object_builders::WithImageAndFrames<CAnimSprite>},
// Kinds without a row build nothing (the factory yields null), which is also
// the rule for 0x50000 and every value that is not an object kind.
#include "shell/ObjectCreators.h"

#include <vector>

#include "dialogue/Talker.h"
#include "objects/ActionPopup.h"
#include "objects/AnimSprite.h"
#include "objects/Button.h"
#include "objects/Cursor.h"
#include "objects/Hotspot.h"
#include "objects/Inventory.h"
#include "objects/ItemSprite.h"
#include "objects/MessageBox.h"
#include "objects/ObjectBuilders.h"
#include "objects/SpriteGroup.h"
#include "objects/TextLabel.h"
#include "objects/WalkMap.h"
#include "resources/Timer.h"
#include "sound/SoundObject.h"
#include "sound/SoundResource.h"

std::span<const ObjectCreatorRow> GetObjectCreators() {
  static const std::vector<ObjectCreatorRow> rows = {
      {OBJ_SPRITE, object_builders::WithImage<CSprite>},
      {OBJ_ANIM, object_builders::WithImageAndFrames<CAnimSprite>},
      {OBJ_CURSOR, object_builders::WithImageAndFrames<CCursor>},
      {OBJ_BUTTON, object_builders::WithImageAndFrames<CButton>},
      {OBJ_WALKMAP, object_builders::WalkMap<CWalkMap>},
      {OBJ_TALKER, object_builders::Plain<CTalker>},
      {OBJ_POPUP, object_builders::WithImageAndFrames<CActionPopup>},
      {OBJ_INVENTORY, object_builders::WithImage<CInventory>},
      {OBJ_ITEM, object_builders::WithImage<CItemSprite>},
      {OBJ_SPEECH, object_builders::WithSound<CSpeechSound, CSoundResource>},
      {OBJ_MUSIC, object_builders::WithSound<CMusicTrack, CSoundResource>},
      {OBJ_EFFECT, object_builders::WithSound<CEffectSound, CSoundResource>},
      {OBJ_HOTSPOT, object_builders::Plain<CHotspot>},
      {OBJ_TIMER, object_builders::Plain<CTimer>},
      {OBJ_GROUP, object_builders::Plain<CSpriteGroup>},
      {OBJ_LABEL, object_builders::WithImageAndFrames<CTextLabel>},
      {OBJ_MSGBOX, object_builders::WithImage<CMessageBox>},
  };
  return rows;
}
