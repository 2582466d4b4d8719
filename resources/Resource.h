#pragma once
// The root of everything the game loads or builds: identifier, group,
// drawing layer, type and subtype, and an optional data block with its
// ownership rule.
#include <cstdint>

#include "base/Identifiers.h"

// Resource types.
enum ResourceType : uint32_t {
  RES_NONE = 0,
  RES_IMAGE = 1,
  RES_SOUND = 2,
  RES_DATA = 4,
  RES_OBJECT = 5,
  RES_ROOM = 6,
};

// Subtypes of game objects (type RES_OBJECT) and the other resources.
enum ResourceSubtype : uint32_t {
  SUB_IMAGE = 1,
  SUB_BACKGROUND = 2,
  SUB_SPRITE_IMAGE = 3,
  SUB_ANIM_IMAGE = 4,
  SUB_CURSOR_IMAGE = 5,
  SUB_WALKMAP_IMAGE = 6,
  SUB_FONT_IMAGE = 7,
  SUB_EFFECT = 8,
  SUB_SPEECH = 9,
  SUB_MUSIC = 10,
  SUB_FRAMETABLE = 13,
  SUB_PALETTE = 15,
  SUB_DATA_0301 = 16,
  SUB_DATA_0401 = 17,
  SUB_DATA_0501 = 18,
  SUB_SAVESTATE = 19,
  SUB_SPRITE = 21,
  SUB_ANIMSPRITE = 22,
  SUB_CURSOR = 23,
  SUB_BUTTON = 24,
  SUB_WALKMAP = 25,
  SUB_ACTOR = 26,
  SUB_ACTIONPOPUP = 27,
  SUB_INVENTORY = 28,
  SUB_ITEMSPRITE = 29,
  SUB_SPEECHSOUND = 30,
  SUB_MUSICTRACK = 31,
  SUB_EFFECTSOUND = 32,
  SUB_HOTSPOT = 33,
  SUB_TIMER = 34,
  SUB_TALKER = 35,
  SUB_SPRITEGROUP = 36,
  SUB_TEXTLABEL = 37,
  SUB_MESSAGEBOX = 38,
  SUB_ROOM = 39,
};

class CResource {
 public:
  CResource() = default;
  CResource(uint32_t type, uint32_t subtype) : m_type(type), m_subtype(subtype) {}
  virtual ~CResource();
  CResource(const CResource&) = delete;
  CResource& operator=(const CResource&) = delete;

  virtual void SetLayer(uint32_t layer);

  void Clear();
  // Frees the current block by the rule of FreeData, then keeps the new one.
  void SetData(void* block, uint32_t size, bool owned, bool allocatedWithNew);
  // Frees an owned block (delete[] or the memory manager); a borrowed block
  // is left alone. The size is kept.
  void FreeData();

  uint32_t GetId() const { return m_id; }
  void SetId(uint32_t id) {
    m_id = id;
    m_changed = 1;
  }
  uint32_t m_nGroupId = 0;
  uint16_t GetLayer() const { return m_layer; }
  uint32_t GetType() const { return m_type; }
  uint32_t GetSubtype() const { return m_subtype; }
  void SetSubtype(uint32_t subtype) {
    m_subtype = subtype;
    m_changed = 1;
  }
  void* GetData() const { return m_pData; }
  uint32_t GetDataSize() const { return m_dataSize; }
  bool OwnsData() const { return m_owned != 0; }
  bool DataAllocatedWithNew() const { return m_allocatedWithNew != 0; }
  uint32_t IsChanged() const { return m_changed; }
  void MarkChanged() { m_changed = 1; }

 private:
  uint32_t m_id = 0;
  uint16_t m_layer = 0;
  uint32_t m_type = 0;
  uint32_t m_subtype = 0;
  uint32_t m_changed = 0;
  void* m_pData = nullptr;
  uint32_t m_dataSize = 0;
  uint32_t m_owned = 0;
  uint32_t m_allocatedWithNew = 0;
};
