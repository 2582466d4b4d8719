// The items the hero carries: the game state keeps which and in what order,
// the scene their objects, made from icon entries of the item archive. Two
// items may share an icon entry; it is released only when no carried item
// uses it any more.
#include <algorithm>

#include "objects/Cursor.h"
#include "objects/ItemSprite.h"
#include "resources/MrfMgr.h"
#include "world/GameState.h"
#include "world/Scene.h"
#include "world/SceneLog.h"

// Adding an item that already has an object does nothing. Otherwise the icon entry is loaded and
// an object is made from it under the item's own identifier. Only if that object then exists is
// the item recorded in the game state, made interactive and the selection cleared, so a failed
// load or creation leaves the game state unchanged.
void CScene::AddItem(uint32_t itemId) {
  if (FindItemObject(itemId) != nullptr) return;
  CGameState* state = m_services.gameState;
  // A missing game state is handled like an undefined item.
  const CItemRecord* item = state != nullptr ? state->FindItem(itemId) : nullptr;
  if (item == nullptr) {
    SceneLog("item not defined", itemId);
    return;
  }
  LoadItemEntry(item->iconEntryId);
  AddItemObject(item->iconEntryId, itemId);
  CItemSprite* object = FindItemObject(itemId);
  if (object == nullptr) return;
  state->AddItem(itemId);
  AddInteractive(object);
  ClearSelection();
}

// With all set, itemId is ignored: every item leaves the game state, the interactive set and the
// object map, and the whole item archive is released.
void CScene::RemoveItem(uint32_t itemId, int all) {
  ClearSelection();
  CGameState* state = m_services.gameState;
  if (all != 0) {
    if (state != nullptr) state->RemoveItem(0, 1);
    // Only item identifiers are erased here, so room objects stay interactive.
    for (const auto& [id, object] : m_itemObjects) m_interactive.erase(id);
    m_itemObjects.clear();
    UnloadItemEntry(0, 1);
    return;
  }
  if (state == nullptr || state->FindItem(itemId) == nullptr) {
    SceneLog("item not defined", itemId);
    return;
  }
  state->RemoveItem(itemId, 0);
  // RemoveInteractive finds the object through FindObject, so it must run while the item object is
  // still in m_itemObjects; after RemoveItemObject it would find nothing and erase nothing.
  RemoveInteractive(itemId, 0);
  ReleaseIcon(itemId);
  // Still needed when the icon entry stays loaded for another item, because ForgetItemObjectsOf
  // then erased nothing.
  RemoveItemObject(itemId, 0);
}

// Only the old item's object, its interactive identifier and possibly its icon are dropped; no
// object is made for newId here. Both items must be defined.
int CScene::ReplaceItem(uint32_t oldId, uint32_t newId) {
  ClearSelection();
  CGameState* state = m_services.gameState;
  if (state == nullptr || state->FindItem(oldId) == nullptr || state->FindItem(newId) == nullptr) {
    SceneLog("item to replace or replacement not defined", oldId);
    return 1;
  }
  state->ReplaceItem(oldId, newId);
  RemoveInteractive(oldId, 0);
  ReleaseIcon(oldId);
  RemoveItemObject(oldId, 0);
  return 1;
}

// Example: items 5 and 6 both use icon entry E. Removing 5 finds 6 in m_itemObjects with E and
// returns, keeping E loaded; removing 6 later finds no other user and unloads E. Callers check
// first that the game state exists and the item is defined.
void CScene::ReleaseIcon(uint32_t itemId) {
  const CItemRecord* item = m_services.gameState->FindItem(itemId);
  for (const auto& [id, object] : m_itemObjects) {
    const CItemRecord* other = m_services.gameState->FindItem(id);
    if (id != itemId && other != nullptr && other->iconEntryId == item->iconEntryId) return;
  }
  UnloadItemEntry(item->iconEntryId, 0);
}

int CScene::LoadItemEntry(uint32_t entryId) {
  if (m_pItemArchive->Load(entryId, kItemArchive) == nullptr) {
    SceneLog("item entry not loaded", entryId);
  }
  m_resourcesValid = 0;
  return 1;
}

int CScene::UnloadItemEntry(uint32_t entryId, int all) {
  if (!m_pItemArchive) return 1;
  // Runs before the archive release, because DiesWithEntry looks the objects up in the entry's
  // group.
  ForgetItemObjectsOf(entryId, all != 0);
  m_pItemArchive->Release(entryId, all != 0);
  m_resourcesValid = 0;
  m_itemsValid = 0;
  return 1;
}

// Besides erasing them, it clears the carried item and the cursor's attached item when either
// points at a dying object.
void CScene::ForgetItemObjectsOf(uint32_t entryId, bool all) {
  std::erase_if(m_itemObjects, [&](const auto& entry) {
    if (!DiesWithEntry(*m_pItemArchive, entryId, all, entry.second)) return false;
    if (m_pCarriedItem == entry.second) m_pCarriedItem = nullptr;
    if (m_pCursor != nullptr && m_pCursor->m_pItem == entry.second) {
      m_pCursor->SetAttachedItem(nullptr);
    }
    return true;
  });
}

int CScene::AddItemObject(uint32_t entryId, uint32_t itemId) {
  auto* object = dynamic_cast<CItemSprite*>(m_pItemArchive->CreateObject(entryId, itemId));
  if (object == nullptr) {
    SceneLog("item object not made", itemId);
    return 1;
  }
  // An identifier that already has an object keeps it.
  m_itemObjects.try_emplace(itemId, object);
  m_itemsValid = 0;
  return 1;
}

int CScene::RemoveItemObject(uint32_t itemId, int all) {
  if (all != 0) {
    m_itemObjects.clear();
  } else {
    m_itemObjects.erase(itemId);
  }
  m_itemsValid = 0;
  return 1;
}

CItemSprite* CScene::FindItemObject(uint32_t itemId) const {
  const auto it = m_itemObjects.find(itemId);
  return it == m_itemObjects.end() ? nullptr : it->second;
}
