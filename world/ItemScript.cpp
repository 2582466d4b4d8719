// Carrying out the item script's rows.
#include "world/ItemScript.h"

#include "objects/ObjectList.h"
#include "objects/Sprite.h"
#include "sound/SoundSystem.h"
#include "world/GameState.h"
#include "world/Room.h"
#include "world/RoomEvent.h"
#include "world/RoomManager.h"
#include "world/Scene.h"

namespace {

// The full-screen pictures the script shows: the archive entry, its
// archive and the object shown.
struct Picture {
  uint32_t entry;
  const char16_t* archive;
  uint32_t object;
};
// Indexed by an IOP_SHOW_PICTURE step's `a`, so `a` must be 0 or 1.
constexpr Picture kPictures[] = {
    {0x40629, u"PW10", 0x10629},
    {0x406C6, u"PW15", 0x106C7},
};
constexpr uint16_t kPictureLayer = 34000;
// Speech, effects and the speech stream; music goes on.
constexpr uint32_t kSilencedSounds = SNDCAT_SPEECH | SNDCAT_EFFECTS | SNDCAT_VOICE;

// The variable gate is checked before the event. For an unordered key {EVT_ITEM_USE, X, Y}, events
// (X, Y) and (Y, X) both match; for an ordered key, only (X, Y) does.
bool Matches(const ItemKey& key, const CGameState& state, int32_t type, uint32_t a, uint32_t b) {
  // A var of 0 means no gate. Because an unset variable reads 0, a gate on value 0 holds until the
  // variable is first set.
  if (key.var != 0 && state.GetVar(key.var) != key.varValue) return false;
  if (key.type == 0) return true;
  if (key.type != type) return false;
  // Look and use events carry one item, so `b` is ignored for them.
  if (type != EVT_ITEM_USE) return a == key.first;
  if (a == key.first && b == key.second) return true;
  return !key.ordered && a == key.second && b == key.first;
}

void ShowPicture(CScene& scene, const Picture& picture) {
  scene.LoadRoomEntry(picture.entry, picture.archive);
  scene.AddRoomObject(picture.entry, picture.object);
  auto* sprite = dynamic_cast<CSprite*>(scene.FindObject(picture.object));
  if (sprite == nullptr) return;
  // The object list is marked dirty only when the layer actually changes.
  if (sprite->GetLayer() != kPictureLayer) {
    sprite->SetLayer(kPictureLayer);
    if (CObjectList* list = scene.GetObjectList()) list->MarkDirty();
  }
  // The picture is placed at the camera's x and the top of the screen, so it lines up with the
  // view wherever the room is scrolled.
  sprite->SetPosition(scene.GetCamera().x, 0);
  sprite->Show(1, 0);
}

// Runs one step; false when it ended the pass.
bool RunOp(CScene& scene, CRoom* room, const ItemOp& op) {
  CGameState* state = scene.GetGameState();
  switch (op.kind) {
    case IOP_WAIT:
      // Without a room the wait is skipped and the row goes straight on to its next step.
      if (room != nullptr) room->ScriptSleep(uint32_t(op.value));
      return true;
    // RunRow has already given this step's item before any step runs.
    case IOP_GIVE: return true;  // given with the row's other items first
    case IOP_REPLACE: scene.ReplaceItem(op.a, op.b); return true;
    case IOP_REMOVE: scene.RemoveItem(op.a, 0); return true;
    case IOP_SET_VAR:
      if (state != nullptr) state->SetVar(op.a, op.value);
      return true;
    case IOP_SHOW_PICTURE: ShowPicture(scene, kPictures[op.a]); return true;
    case IOP_HIDE_OBJECT:
      if (auto* sprite = dynamic_cast<CSprite*>(scene.FindObject(op.a))) sprite->Show(0, 0);
      return true;
    case IOP_INVENTORY: scene.ShowInventory(op.value); return true;
    case IOP_HERO_SAY: scene.HeroSay(op.a); return true;
    case IOP_DISABLE_TEXT: scene.SetTextEnabled(op.a, false); return true;
    case IOP_HOLD_PLAYER:
      scene.EnableInput(0, 1);
      scene.ShowCursor(0, 1);
      return true;
    case IOP_SILENCE:
      if (CSoundSystem* sound = scene.GetSoundSystem()) {
        sound->Pause(0, true, kSilencedSounds);
        sound->Stop(0, kSilencedSounds, false);
      }
      return true;
    case IOP_STOP_ALL: scene.StopAll(1); return true;
    case IOP_GOTO_ROOM:
      if (CRoomManager* manager = scene.GetRoomManager()) manager->GotoRoom(op.a);
      // The pass ends here even when there is no room manager to change room.
      return false;
  }
  return true;
}

// A row's items are all given before its first removal or replacement.
bool RunRow(CScene& scene, CRoom* room, const ItemRow& row) {
  for (const ItemOp& op : row.ops) {
    // Every new item is given before any step runs, so ReplaceItem finds it already carried and
    // moves it into the old item's slot. A row never removes an item before giving its new ones.
    if (op.kind == IOP_GIVE || op.kind == IOP_REPLACE) scene.AddItem(op.b);
  }
  for (const ItemOp& op : row.ops) {
    if (!RunOp(scene, room, op)) return false;
  }
  return true;
}

}  // namespace

int RunItemScript(CScene& scene, CRoom* room, int32_t type, int32_t a, int32_t b) {
  const CGameState* state = scene.GetGameState();
  // With no game state no row can be checked, and 1 is returned as for a pass that did not change
  // room.
  if (state == nullptr) return 1;
  for (const ItemRow& row : GetItemScriptRows()) {
    if (!Matches(row.key, *state, type, uint32_t(a), uint32_t(b))) continue;
    // A room change returns 0 at once, and the rows after it are not tried.
    if (!RunRow(scene, room, row)) return 0;
  }
  return 1;
}
