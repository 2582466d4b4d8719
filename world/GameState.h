#pragma once
// Everything that belongs to the running game rather than to a room's
// pictures: the game variables, the item definitions with their ownership
// and the inventory order, the current room, and the hero, camera and
// inventory-bar positions as they were when the menu opened. Variables and
// items persist across room changes; a loaded game replaces them.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/Types.h"

class CSaveState;

// An item some room has defined, with the icon entry of the item archive.
struct CItemRecord {
  uint32_t itemId = 0;
  uint32_t iconEntryId = 0;
};

class CGameState {
 public:
  CGameState();
  virtual ~CGameState();
  CGameState(const CGameState&) = delete;
  CGameState& operator=(const CGameState&) = delete;

  void Reset();

  // Game variables; one that was never set reads as 0.
  int InitVar(uint32_t id, int32_t value);
  void SetVar(uint32_t id, int32_t value);
  int32_t GetVar(uint32_t id) const;
  bool HasVar(uint32_t id) const;
  int EraseVar(uint32_t id, int all);

  // Items: definitions, ownership and the inventory order (oldest first).
  int DefineItem(uint32_t itemId, uint32_t iconEntryId);
  int UndefineItem(uint32_t itemId, int all);
  const CItemRecord* FindItem(uint32_t itemId) const;
  void AddItem(uint32_t itemId);
  void RemoveItem(uint32_t itemId, int all);
  void ReplaceItem(uint32_t oldId, uint32_t newId);
  const std::vector<uint32_t>& GetInventory() const { return m_inventory; }
  const std::map<uint32_t, uint32_t>& GetOwnership() const { return m_ownership; }

  // The rooms a saved game may name: every room registered with the room
  // manager.
  void DefineRoom(uint32_t room) { m_rooms.insert(room); }
  bool IsRoomDefined(uint32_t room) const { return m_rooms.count(room) != 0; }
  void SetRoom(uint32_t room) { m_room = room; }
  uint32_t GetRoom() const { return m_room; }
  void SetHeroPos(int32_t x, int32_t y) { m_heroPos = {x, y}; }
  POINT GetHeroPos() const { return m_heroPos; }
  void SetHeroDir(int32_t degrees) { m_heroDir = degrees; }
  int32_t GetHeroDir() const { return m_heroDir; }
  void SetCameraPos(int32_t x, int32_t y) { m_cameraPos = {x, y}; }
  POINT GetCameraPos() const { return m_cameraPos; }
  void SetInventoryScroll(int32_t index) { m_inventoryScroll = index; }
  int32_t GetInventoryScroll() const { return m_inventoryScroll; }

  // The cycle around a load: the menu marks it loading, taking over the
  // saved game clears that and marks it restored, and the next room's
  // start takes the restored mark.
  void SetLoading() { m_loading = 1; }
  // A load that was refused after all.
  void ClearLoading() { m_loading = 0; }
  bool IsLoading() const { return m_loading != 0; }
  int TakeRestored(int clear);

  // Copies the state into (save 1) or out of (save 0) a snapshot; 0 for a
  // null snapshot, and 0 with nothing changed for a snapshot whose room is
  // not defined or whose inventory names an item that is not.
  int Serialize(CSaveState* snapshot, int save);

 private:
  void Save(CSaveState& snapshot);
  void Load(CSaveState& snapshot);
  bool CanLoad(CSaveState& snapshot) const;

  std::map<uint32_t, int32_t> m_vars;
  std::map<uint32_t, CItemRecord> m_items;
  std::map<uint32_t, uint32_t> m_ownership;
  std::vector<uint32_t> m_inventory;
  std::set<uint32_t> m_rooms;
  uint32_t m_room = 0;
  uint32_t m_reserved = 0;
  uint32_t m_loading = 0;
  uint32_t m_restored = 0;
  POINT m_heroPos{320, 240};
  int32_t m_heroDir = 0;
  POINT m_cameraPos{0, 0};
  int32_t m_inventoryScroll = 0;
};
