/*
 * Manages the data block of CResource: SetData and the destructor both release an owned block
 * through FreeData, using delete[] or the memory manager as recorded when the block was set.
 */
#include "resources/Resource.h"

#include "base/MemMgr.h"

CResource::~CResource() { FreeData(); }

void CResource::SetLayer(uint32_t layer) {
  // Only the low 16 bits are kept, so a layer of 0x10005 becomes 5.
  m_layer = static_cast<uint16_t>(layer & 0xFFFF);
  m_changed = 1;
}

void CResource::Clear() {
  m_id = 0;
  m_nGroupId = 0;
  m_layer = 0;
  m_type = 0;
  m_subtype = 0;
  m_changed = 0;
  m_pData = nullptr;
  m_dataSize = 0;
  m_owned = 0;
  m_allocatedWithNew = 0;
}

void CResource::SetData(void* block, uint32_t size, bool owned, bool allocatedWithNew) {
  FreeData();
  m_pData = block;
  m_dataSize = size;
  m_owned = owned ? 1 : 0;
  m_allocatedWithNew = allocatedWithNew ? 1 : 0;
  m_changed = 1;
}

void CResource::FreeData() {
  if (m_owned == 0 || m_pData == nullptr) return;
  m_owned = 0;
  if (m_allocatedWithNew != 0) {
    delete[] static_cast<uint8_t*>(m_pData);
  } else {
    CMemMgr::Free(m_pData);
  }
  m_pData = nullptr;
}
