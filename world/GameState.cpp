/*
 * Keeps the game-wide state: variables in a map, item definitions with a parallel ownership map,
 * and the inventory as an ordered list of item ids. It also holds the set of rooms a save may
 * name, and the room, hero, camera and inventory-bar values. Serialize copies all of this into or
 * out of a CSaveState. Loading is refused by CanLoad unless the saved room is defined and every
 * saved inventory item is defined. Load rebuilds variables and ownership from the snapshot and
 * sets the restored mark, which TakeRestored reports later.
 */
#include "world/GameState.h"

#include <algorithm>

#include "world/SaveState.h"

CGameState::CGameState() = default;

CGameState::~CGameState() = default;

void CGameState::Reset() {
  // The set of defined rooms is cleared too, so rooms must be defined again after a reset before
  // any saved game can load.
  m_vars.clear();
  m_items.clear();
  m_ownership.clear();
  m_inventory.clear();
  m_rooms.clear();
  m_room = 0;
  m_reserved = 0;
  m_loading = 0;
  m_restored = 0;
  m_heroPos = {320, 240};
  m_heroDir = 0;
  m_cameraPos = {0, 0};
  m_inventoryScroll = 0;
}

int CGameState::InitVar(uint32_t id, int32_t value) {
  // emplace leaves an existing value untouched, unlike SetVar, so InitVar only sets variables not
  // already present.
  m_vars.emplace(id, value);
  return 1;
}

void CGameState::SetVar(uint32_t id, int32_t value) { m_vars[id] = value; }

int32_t CGameState::GetVar(uint32_t id) const {
  const auto it = m_vars.find(id);
  // A variable never set reads as 0, the same as one set to 0; HasVar tells them apart.
  return it == m_vars.end() ? 0 : it->second;
}

bool CGameState::HasVar(uint32_t id) const { return m_vars.count(id) != 0; }

int CGameState::EraseVar(uint32_t id, int all) {
  if (all != 0) {
    m_vars.clear();
  } else {
    m_vars.erase(id);
  }
  return 1;
}

int CGameState::DefineItem(uint32_t itemId, uint32_t iconEntryId) {
  // Only a first definition creates the ownership entry, at 0. Defining the same item again
  // changes neither its icon nor its ownership.
  if (m_items.emplace(itemId, CItemRecord{itemId, iconEntryId}).second) {
    m_ownership.emplace(itemId, 0);
  }
  return 1;
}

int CGameState::UndefineItem(uint32_t itemId, int all) {
  if (all != 0) {
    m_items.clear();
    m_ownership.clear();
  } else {
    m_items.erase(itemId);
    m_ownership.erase(itemId);
  }
  return 1;
}

const CItemRecord* CGameState::FindItem(uint32_t itemId) const {
  const auto it = m_items.find(itemId);
  return it == m_items.end() ? nullptr : &it->second;
}

void CGameState::AddItem(uint32_t itemId) {
  // No duplicate check: adding an item twice lists it twice in the inventory, and RemoveItem then
  // takes out only the first copy.
  m_ownership[itemId] = 1;
  m_inventory.push_back(itemId);
}

void CGameState::RemoveItem(uint32_t itemId, int all) {
  if (all != 0) {
    // Ownership entries stay and are set to 0, and definitions are untouched, so items can be
    // given again without being redefined.
    for (auto& entry : m_ownership) entry.second = 0;
    m_inventory.clear();
    return;
  }
  // operator[] creates an ownership entry even for an item that was never defined.
  m_ownership[itemId] = 0;
  const auto it = std::find(m_inventory.begin(), m_inventory.end(), itemId);
  if (it != m_inventory.end()) m_inventory.erase(it);
}

// Example: with inventory [A, B, C], ReplaceItem(B, D) inserts D before B, giving [A, D, B, C];
// RemoveItem(B) then leaves [A, D, C]. A copy of newId already carried is erased first, so it
// moves into oldId's slot. If oldId is not carried, newId ends up not carried.
void CGameState::ReplaceItem(uint32_t oldId, uint32_t newId) {
  const auto added = std::find(m_inventory.begin(), m_inventory.end(), newId);
  if (added != m_inventory.end()) m_inventory.erase(added);
  const auto old = std::find(m_inventory.begin(), m_inventory.end(), oldId);
  if (old != m_inventory.end()) m_inventory.insert(old, newId);
  RemoveItem(oldId, 0);
}

int CGameState::TakeRestored(int clear) {
  // The mark is reported as 0 or 1, and is cleared only when asked, so a caller can peek without
  // taking it.
  const int restored = m_restored != 0 ? 1 : 0;
  if (clear != 0) m_restored = 0;
  return restored;
}

int CGameState::Serialize(CSaveState* snapshot, int save) {
  if (snapshot == nullptr) return 0;
  if (save != 0) {
    Save(*snapshot);
    return 1;
  }
  // A saved game is outside input: one that names a room or holds an item
  // this game does not have would leave the game in a state no room can
  // show. Its ownership map is never read, so what it names does not count.
  if (!CanLoad(*snapshot)) return 0;
  // Load runs only after every check passed, so a refused snapshot changes nothing.
  Load(*snapshot);
  return 1;
}

bool CGameState::CanLoad(CSaveState& snapshot) const {
  if (!IsRoomDefined(snapshot.GetRoom())) return false;
  for (const uint32_t id : snapshot.GetInventory()) {
    if (FindItem(id) == nullptr) return false;
  }
  return true;
}

void CGameState::Save(CSaveState& snapshot) {
  snapshot.SetRoom(m_room);
  snapshot.SetReserved(m_reserved);
  snapshot.SetHeroPos(m_heroPos.x, m_heroPos.y);
  snapshot.SetHeroDir(m_heroDir);
  snapshot.SetCameraPos(m_cameraPos.x, m_cameraPos.y);
  snapshot.SetInventoryScroll(m_inventoryScroll);
  snapshot.GetVars() = m_vars;
  snapshot.GetItemFlags() = m_ownership;
  snapshot.GetInventory() = m_inventory;
  // Saving clears the restored mark, so a save right after a load does not leave the mark for the
  // next room start.
  m_restored = 0;
}

void CGameState::Load(CSaveState& snapshot) {
  m_room = snapshot.GetRoom();
  m_reserved = snapshot.GetReserved();
  m_heroPos = snapshot.GetHeroPos();
  m_heroDir = snapshot.GetHeroDir();
  m_cameraPos = snapshot.GetCameraPos();
  m_inventoryScroll = snapshot.GetInventoryScroll();
  // All variables are erased before InitVar because InitVar never overwrites. Without the erase,
  // variables already set would keep their current values instead of the saved ones.
  EraseVar(0, 1);
  for (const auto& [id, value] : snapshot.GetVars()) InitVar(id, value);
  // Ownership and order come from the saved order alone.
  RemoveItem(0, 1);
  // The saved ownership map is ignored: every item not in the saved inventory reads as not owned
  // after RemoveItem, and AddItem marks each saved id owned in saved order.
  for (const uint32_t id : snapshot.GetInventory()) AddItem(id);
  m_loading = 0;
  // Closes the load cycle: the loading mark set by the menu is cleared, and the restored mark
  // waits for TakeRestored.
  m_restored = 1;
}
