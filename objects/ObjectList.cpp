/*
 * Keeps the interface and scene lists sorted by layer and walks them for input and drawing.
 * SetPointer stores the pen position and mode, turns them into a pointer code and records the
 * frontmost sprite under the pen. UpdateInput re-sorts the lists when marked dirty, then hands
 * that code to each interface sprite. The draw passes go from the lowest layer to the highest and
 * choose by subtype whether an object is drawn, updated or skipped, or whether the pass stops.
 * Each add or remove clears the remembered object under the pen.
 */
#include "objects/ObjectList.h"

#include "objects/Actor.h"
#include "objects/ListUpdated.h"
#include "objects/Sprite.h"
#include "objects/WalkMap.h"
#include "sound/SoundObject.h"

namespace {
// What a list does with an object, by its subtype.
enum class PassAction { Draw, Skip, End, SoundUpdate, ActorUpdate, ListUpdate };

// Interactive casts these subtypes with static_cast, so each subtype listed here must belong to an
// object derived from CSprite.
bool IsSpriteFamily(uint32_t subtype) {
  switch (subtype) {
    case SUB_SPRITE:
    case SUB_ANIMSPRITE:
    case SUB_CURSOR:
    case SUB_BUTTON:
    case SUB_ACTOR:
    case SUB_ACTIONPOPUP:
    case SUB_INVENTORY:
    case SUB_ITEMSPRITE:
    case SUB_HOTSPOT:
    case SUB_TALKER:
    case SUB_TEXTLABEL:
    case SUB_MESSAGEBOX: return true;
    default: return false;
  }
}

// Objects found under the stylus and handed pointer events: the sprite family
// without the groups. An object of an unknown subtype is not known to be a
// sprite, so it is never asked.
CSprite* Interactive(CResource* object) {
  return IsSpriteFamily(object->GetSubtype()) ? static_cast<CSprite*>(object) : nullptr;
}

// Actor and talker are in the sprite family but are updated instead of drawn. Any unknown subtype
// ends the pass, so the objects after it in that pass are not handled.
PassAction ActionFor(uint32_t subtype) {
  switch (subtype) {
    case SUB_SPRITE:
    case SUB_ANIMSPRITE:
    case SUB_CURSOR:
    case SUB_BUTTON:
    case SUB_ACTIONPOPUP:
    case SUB_INVENTORY:
    case SUB_ITEMSPRITE:
    case SUB_HOTSPOT:
    case SUB_MESSAGEBOX: return PassAction::Draw;
    case SUB_SPEECHSOUND:
    case SUB_MUSICTRACK:
    case SUB_EFFECTSOUND: return PassAction::SoundUpdate;
    case SUB_WALKMAP:
    case SUB_TIMER:
    case SUB_SPRITEGROUP: return PassAction::Skip;
    case SUB_TALKER: return PassAction::ListUpdate;
    case SUB_ACTOR: return PassAction::ActorUpdate;
    default: return PassAction::End;
  }
}
}  // namespace

CObjectList::CObjectList() = default;

CObjectList::~CObjectList() = default;

// The object goes in front of the first one whose layer is not greater, so it comes before objects
// of equal layer. Example: with layers 5, 3, 3, 1, a new 3 lands at index 1.
void CObjectList::Insert(std::vector<CResource*>& list, CResource* object) {
  const uint16_t layer = object->GetLayer();
  auto it = list.begin();
  while (it != list.end() && (*it)->GetLayer() > layer) ++it;
  list.insert(it, object);
}

// Reinsertion in order reverses the order of equal-layer objects on each sort.
void CObjectList::Sort(std::vector<CResource*>& list) {
  const std::vector<CResource*> copy = list;
  list.clear();
  for (CResource* object : copy) Insert(list, object);
}

int CObjectList::AddGuiObject(CResource* object) {
  m_pObjectUnder = nullptr;
  if (object != nullptr) Insert(m_vGui, object);
  return 1;
}

int CObjectList::AddSceneObject(CResource* object) {
  m_pObjectUnder = nullptr;
  if (object != nullptr) Insert(m_vScene, object);
  return 1;
}

// With all set, the list is emptied whatever object is given. Otherwise only the first match is
// erased, and 0 means no match was found.
int CObjectList::Remove(std::vector<CResource*>& list, CResource* object, int all) {
  m_pObjectUnder = nullptr;
  if (all) {
    list.clear();
    return 1;
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == object) {
      list.erase(it);
      return 1;
    }
  }
  return 0;
}

int CObjectList::RemoveGuiObject(CResource* object, int all) { return Remove(m_vGui, object, all); }

int CObjectList::RemoveSceneObject(CResource* object, int all) {
  return Remove(m_vScene, object, all);
}

// ClassifyPointer writes the object under the pen into m_pObjectUnder through its reference
// parameter.
int CObjectList::SetPointer(int x, int y, int worldX, int worldY, int mode) {
  m_nScreenX = x;
  m_nScreenY = y;
  m_nWorldX = worldX;
  m_nWorldY = worldY;
  m_nMode = mode;
  m_nEventCode = ClassifyPointer(m_pObjectUnder);
  return 1;
}

// The interface list is tested in screen coordinates before the scene list in world coordinates,
// each from its highest layer, so the first hit is the frontmost.
CResource* CObjectList::ObjectAt(int x, int y, int worldX, int worldY) {
  for (CResource* object : m_vGui) {
    CSprite* sprite = Interactive(object);
    if (sprite != nullptr && sprite->HitTest(x, y, 1)) return object;
  }
  for (CResource* object : m_vScene) {
    CSprite* sprite = Interactive(object);
    if (sprite != nullptr && sprite->HitTest(worldX, worldY, 1)) return object;
  }
  return nullptr;
}

// The hit test runs even when the mode is not valid. k is 3 over an object, 1 on walkable ground
// or when there is no walk map, and 2 on blocked ground. A move returns k. Other modes return 4k
// plus the action, so a pen down over an object gives 12, a pen up on walkable ground gives 5, and
// a double tap on blocked ground gives 11.
PointerCode CObjectList::ClassifyPointer(CResource*& object) {
  object = ObjectAt(m_nScreenX, m_nScreenY, m_nWorldX, m_nWorldY);
  const bool walkable = m_pWalkMap == nullptr || m_pWalkMap->GetMaterial(m_nWorldX, m_nWorldY) != 0;
  // Pen modes 1 down, 2 move, 3 up, 4 hold, 5 double tap.
  static constexpr int kAction[6] = {-1, 0, -1, 1, 2, 3};
  if (m_nMode < 1 || m_nMode > 5) return PC_NONE;
  const int k = object != nullptr ? 3 : walkable ? 1 : 2;
  if (m_nMode == 2) return static_cast<PointerCode>(k);
  return static_cast<PointerCode>(4 * k + kAction[m_nMode]);
}

// Every interface sprite gets the code, not only the one under the pen, starting from the lowest
// layer.
int CObjectList::UpdateInput() {
  if (m_bDirty) {
    SortGuiList();
    SortSceneList();
    m_bDirty = 0;
  }
  for (auto it = m_vGui.rbegin(); it != m_vGui.rend(); ++it) {
    if (CSprite* sprite = Interactive(*it)) sprite->OnPointer(m_nEventCode, m_nScreenX, m_nScreenY);
  }
  return 1;
}

// Walks from the lowest layer up, so that higher layers paint over lower ones. Returns 0 when a
// pass is stopped and 1 when every object was visited.
int CObjectList::DrawPass(const std::vector<CResource*>& list, bool gui, CPreDraw* pd,
                          CSoundSystem* sound) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    CResource* object = *it;
    const uint32_t subtype = object->GetSubtype();
    PassAction action = ActionFor(subtype);
    // The hero is updated by the scene pass but ends the interface pass.
    if (gui && subtype == SUB_ACTOR) action = PassAction::End;
    switch (action) {
      case PassAction::Draw: static_cast<CSprite*>(object)->Draw(pd); break;
      case PassAction::SoundUpdate: static_cast<CSoundObject*>(object)->Update(sound); break;
      case PassAction::ActorUpdate: static_cast<CActor*>(object)->Update(pd, sound); break;
      case PassAction::ListUpdate:
        // A talker that does not derive from CListUpdated is passed over.
        if (auto* updated = dynamic_cast<CListUpdated*>(object)) updated->Update(pd, sound);
        break;
      case PassAction::Skip: break;
      case PassAction::End: return 0;
    }
  }
  return 1;
}

int CObjectList::DrawGui(CPreDraw* pd, CSoundSystem* sound) {
  return DrawPass(m_vGui, true, pd, sound);
}

int CObjectList::DrawScene(CPreDraw* pd, CSoundSystem* sound) {
  return DrawPass(m_vScene, false, pd, sound);
}
