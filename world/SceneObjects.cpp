// The room's pictures, its objects, what the player can act on and the walk
// map. Room objects belong to the room archive's entries; when an entry is
// released nothing keeps pointing at what died with it.
#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/PreDraw.h"
#include "objects/Actor.h"
#include "objects/ItemSprite.h"
#include "objects/ObjectList.h"
#include "objects/SpriteGroup.h"
#include "objects/WalkMap.h"
#include "resources/MrfMgr.h"
#include "sound/SoundObject.h"
#include "world/Scene.h"
#include "world/SceneLog.h"

namespace {

// A background is drawn as it is, without a colour key.
CBitmap* AsBackground(CResource* resource) {
  auto* background = dynamic_cast<CBitmap*>(resource);
  if (background != nullptr) background->SetKeyed(0);
  return background;
}

// Objects of a group's kind carry this bit in their identifier.
constexpr uint32_t kGroupIdBit = 0x100000;

}  // namespace

// Null never dies. With all, everything does. Otherwise the entry's group must hold this very
// object under its identifier; comparing the pointer means another object with the same identifier
// is not taken.
bool CScene::DiesWithEntry(CMrfMgr& archive, uint32_t entryId, bool all, const CResource* object) {
  if (object == nullptr) return false;
  if (all) return true;
  const CResourceGroup* group = archive.FindGroup(entryId);
  return group != nullptr && group->FindObject(object->GetId()) == object;
}

int CScene::LoadRoom(const std::u16string& archiveName) {
  // A missing background leaves m_pBackground null, so BackgroundWidth is 0 and the camera does
  // not scroll.
  m_pBackground = AsBackground(m_pRoomArchive->LoadAllGetBackground(archiveName));
  if (m_pBackground == nullptr) SceneLog("room archive without a background", 0);
  m_ptCamera = POINT{0, 0};
  m_resourcesValid = 0;
  return 1;
}

int CScene::LoadRoomEntry(uint32_t entryId, const std::u16string& archiveName) {
  CResource* loaded = m_pRoomArchive->Load(entryId, archiveName);
  if (loaded == nullptr) SceneLog("room entry not loaded", entryId);
  // Only a background entry replaces the background, and doing so puts the camera back at the left
  // edge.
  if (IdKind(entryId) == MRF_BACKGROUND) {
    m_pBackground = AsBackground(loaded);
    m_ptCamera = POINT{0, 0};
  }
  m_resourcesValid = 0;
  return 1;
}

int CScene::UnloadRoomEntry(uint32_t entryId, int all) {
  if (!m_pRoomArchive) return 1;
  // Walk maps and objects are checked before the archive release, because DiesWithEntry looks them
  // up in the entry's group.
  DropReleasedWalkMap(entryId, all != 0);
  ForgetRoomObjectsOf(entryId, all != 0);
  m_pRoomArchive->Release(entryId, all != 0);
  // Releasing a background or everything also drops the background and walk map pointers,
  // whichever entry they came from.
  if (all != 0 || IdKind(entryId) == MRF_BACKGROUND) {
    m_pBackground = nullptr;
    m_pWalkMap = nullptr;
  }
  m_resourcesValid = 0;
  m_objectsValid = 0;
  return 1;
}

// Each holder is checked on its own, because the hero, the object list and the display mask can
// each point at a different map than m_pWalkMap.
void CScene::DropReleasedWalkMap(uint32_t entryId, bool all) {
  CMrfMgr& archive = *m_pRoomArchive;
  const auto dies = [&](const CWalkMap* map) { return DiesWithEntry(archive, entryId, all, map); };
  if (dies(m_pWalkMap)) m_pWalkMap = nullptr;
  if (m_pHero && dies(m_pHero->GetWalker().GetWalkMap())) m_pHero->SetWalkMap(nullptr);
  if (m_pObjectList != nullptr && dies(m_pObjectList->m_pWalkMap)) {
    m_pObjectList->m_pWalkMap = nullptr;
  }
  if (dies(m_pMaskWalkMap)) {
    if (m_services.display != nullptr) m_services.display->SetPriorityMask(nullptr);
    m_pMaskWalkMap = nullptr;
  }
}

void CScene::ForgetRoomObjectsOf(uint32_t entryId, bool all) {
  std::erase_if(m_roomObjects, [&](const auto& entry) {
    return DiesWithEntry(*m_pRoomArchive, entryId, all, entry.second);
  });
}

int CScene::AddRoomObject(uint32_t entryId, uint32_t objectId) {
  CResource* object = m_pRoomArchive->CreateObject(entryId, objectId);
  if (object == nullptr) {
    SceneLog("room object not made", objectId);
    return 1;
  }
  // An identifier already taken keeps its first object.
  m_roomObjects.try_emplace(objectId, object);
  m_objectsValid = 0;
  return 1;
}

int CScene::RemoveRoomObject(uint32_t objectId, int all) {
  if (all != 0) {
    m_roomObjects.clear();
  } else {
    m_roomObjects.erase(objectId);
  }
  // Removing a walk-map-kind object detaches the hero and the object list from whatever map they
  // hold; m_pWalkMap itself is kept.
  if (all != 0 || IdKind(objectId) == OBJ_WALKMAP) {
    if (m_pHero) m_pHero->SetWalkMap(nullptr);
    if (m_pObjectList != nullptr) m_pObjectList->m_pWalkMap = nullptr;
  }
  m_objectsValid = 0;
  return 1;
}

CResource* CScene::FindRoomObject(uint32_t objectId) const {
  const auto it = m_roomObjects.find(objectId);
  return it == m_roomObjects.end() ? nullptr : it->second;
}

CSprite* CScene::FindRoomSprite(uint32_t id) const {
  return dynamic_cast<CSprite*>(FindRoomObject(id));
}

// The search order is hero, room objects, items, then tracks. The first match wins, so an
// identifier shared across kinds resolves to the earliest.
CResource* CScene::FindObject(uint32_t id) const {
  if (id == kHeroId && m_pHero) return m_pHero.get();
  if (CResource* object = FindRoomObject(id)) return object;
  if (CItemSprite* item = FindItemObject(id)) return item;
  return FindTrackObject(id);
}

// Only objects whose identifier carries the group bit are examined, and the first group containing
// the identifier is returned.
CSpriteGroup* CScene::FindGroupOf(uint32_t id) const {
  for (const auto& [objectId, object] : m_roomObjects) {
    if ((objectId & kGroupIdBit) == 0) continue;
    auto* group = dynamic_cast<CSpriteGroup*>(object);
    if (group != nullptr && group->Contains(id)) return group;
  }
  return nullptr;
}

int CScene::AddInteractive(CResource* object) {
  if (object == nullptr) {
    SceneLog("no object to make interactive", 0);
    return 1;
  }
  m_interactive.insert(object->GetId());
  // A group's children become interactive too, so events on a child count as events on something
  // the player can act on.
  if (auto* group = dynamic_cast<CSpriteGroup*>(object)) {
    for (const auto& [childId, child] : group->GetChildren()) m_interactive.insert(childId);
  }
  return 1;
}

int CScene::RemoveInteractive(uint32_t id, int all) {
  if (all != 0) {
    m_interactive.clear();
    return 1;
  }
  // The object must still be findable: an unknown identifier is left in the set even if it is
  // there.
  CResource* object = FindObject(id);
  if (object == nullptr) return 1;
  m_interactive.erase(id);
  if (auto* group = dynamic_cast<CSpriteGroup*>(object)) {
    for (const auto& [childId, child] : group->GetChildren()) m_interactive.erase(childId);
  }
  return 1;
}

// Identifier 0 is never interactive.
bool CScene::IsInteractive(uint32_t id) const { return id != 0 && m_interactive.count(id) != 0; }

// One map is shared with the hero, the object list and the display's priority mask. It is also
// recorded as m_pMaskWalkMap so that DropReleasedWalkMap can clear the mask when its entry dies.
// Null detaches all of them.
int CScene::SetWalkMap(CWalkMap* walkMap) {
  m_pWalkMap = walkMap;
  if (m_pHero) m_pHero->SetWalkMap(walkMap);
  if (m_pObjectList != nullptr) m_pObjectList->m_pWalkMap = walkMap;
  if (m_services.display != nullptr) {
    m_services.display->SetPriorityMask(walkMap != nullptr ? walkMap->GetMask() : nullptr);
  }
  m_pMaskWalkMap = walkMap;
  return 1;
}
