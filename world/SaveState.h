#pragma once
// The snapshot of a running game that a saved game holds: the game state's
// part (room, variables, items, inventory order, hero, camera and the
// inventory bar's scroll), the game database's flags (filled and read by the
// database), the name the player gave it and a thumbnail of the screen. It
// turns itself into its data block (the blob a saved-game file carries
// behind its header) and back.
//
// Blob layout (little-endian, packed): a 92-byte header (room, reserved,
// counts nv, no, ni, scroll, counts nt, ns, nl, hero x and y in 16 bits,
// direction, camera x and y in 16 bits, the name as 16 UTF-16 units, the
// thumbnail's width, height and bits per pixel, three zero bytes); then the
// variables (nv x {id, value}), ownership (no x {id, flag}), inventory
// (ni x id), text flags (nt x {id, flag, 3 zero bytes}), object states
// (ns x {id, 4 bytes}), link records (nl x {object, key, cursor}) and the
// thumbnail's raw pixel rows.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "resources/Resource.h"

class CBitmap;

// The size of a saved game's thumbnail: the only one a saved game may carry.
constexpr uint32_t kThumbnailWidth = 122;
constexpr uint32_t kThumbnailHeight = 91;
constexpr uint32_t kThumbnailBits = 16;
constexpr uint32_t kSaveStateHeaderSize = 92;
// The name field holds this many characters and a terminating zero.
constexpr size_t kSaveNameLength = 15;

// One link's response cursor, as the game database saves it.
struct CLinkFlag {
  uint32_t objectId = 0;
  uint32_t key = 0;
  uint8_t cursor = 0;
  bool operator==(const CLinkFlag&) const = default;
};

// An object's state and the cursors of its verb slots 1, 3 and 2, in this
// order.
using CObjectStateBytes = std::array<uint8_t, 4>;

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
  void SetName(const std::u16string& name);
  std::u16string GetName() const { return m_name; }

  // The collections, handed out for filling and reading.
  std::map<uint32_t, int32_t>& GetVars() { return m_vars; }
  std::map<uint32_t, uint32_t>& GetItemFlags() { return m_itemFlags; }
  std::vector<uint32_t>& GetInventory() { return m_inventory; }
  std::map<uint32_t, uint8_t>& TextFlags() { return m_textFlags; }
  std::map<uint32_t, CObjectStateBytes>& ObjectStates() { return m_objectStates; }
  std::vector<CLinkFlag>& LinkFlags() { return m_linkFlags; }

  // Attaches a thumbnail that stays its owner's (an owned one is freed).
  void SetThumbnail(CBitmap* bitmap);
  CBitmap* GetThumbnail() const { return m_pThumbnail; }

  // Builds the blob and makes it the data block; 0 without a thumbnail of
  // the saved-game size or when the blob would not fit 32 bits.
  int Serialize();
  // Reads the name from the data block and, unless nameOnly, every field,
  // every collection and a new thumbnail. A block whose counts, sizes or
  // thumbnail do not add up is refused whole (0) and the snapshot keeps
  // what it held.
  bool Parse(bool nameOnly);

 private:
  void FreeThumbnail();
  bool ParseAll(const uint8_t* blob, uint32_t size);

  uint32_t m_room = 0;
  uint32_t m_reserved = 0;
  std::map<uint32_t, int32_t> m_vars;
  std::map<uint32_t, uint32_t> m_itemFlags;
  std::vector<uint32_t> m_inventory;
  std::map<uint32_t, uint8_t> m_textFlags;
  std::map<uint32_t, CObjectStateBytes> m_objectStates;
  std::vector<CLinkFlag> m_linkFlags;
  int32_t m_inventoryScroll = 0;
  POINT m_heroPos{320, 240};
  int32_t m_heroDir = 0;
  POINT m_cameraPos{0, 0};
  std::u16string m_name;
  CBitmap* m_pThumbnail = nullptr;
  uint32_t m_thumbnailBorrowed = 0;
};
