#pragma once
// The snapshot of a running game that a saved game holds: the game state's
// part of it (room, variables, items, inventory order, hero, camera and the
// inventory bar's scroll).
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Types.h"
#include "resources/Resource.h"

class CSaveState : public CResource {
 public:
  CSaveState();
  ~CSaveState() override;

  void SetRoom(uint32_t room);
  uint32_t GetRoom() const { return m_room; }
  void SetReserved(uint32_t value);
  uint32_t GetReserved() const { return m_reserved; }
  void SetHeroPos(int32_t x, int32_t y);
  POINT GetHeroPos() const { return m_heroPos; }
  void SetHeroDir(int32_t degrees);
  int32_t GetHeroDir() const { return m_heroDir; }
  void SetCameraPos(int32_t x, int32_t y);
  POINT GetCameraPos() const { return m_cameraPos; }
  void SetInventoryScroll(int32_t index);
  int32_t GetInventoryScroll() const { return m_inventoryScroll; }

  // The collections, handed out for filling and reading.
  std::map<uint32_t, int32_t>& GetVars() { return m_vars; }
  std::map<uint32_t, uint32_t>& GetItemFlags() { return m_itemFlags; }
  std::vector<uint32_t>& GetInventory() { return m_inventory; }

 private:
  uint32_t m_room = 0;
  uint32_t m_reserved = 0;
  std::map<uint32_t, int32_t> m_vars;
  std::map<uint32_t, uint32_t> m_itemFlags;
  std::vector<uint32_t> m_inventory;
  int32_t m_inventoryScroll = 0;
  POINT m_heroPos{320, 240};
  int32_t m_heroDir = 0;
  POINT m_cameraPos{0, 0};
};
