/*
 * Recognises a data-block part by its first little-endian 16-bit word, which selects one of three
 * subtypes, then passes the 32-bit fields at offsets 2 and 6 with the 14-byte header size to the
 * base loader's LocateData, and builds the resulting RES_DATA resource with LoadBlock.
 */
#include "resources/DataLoader.h"

#include <memory>

#include "resources/Bytes.h"
#include "resources/PartData.h"
#include "resources/Resource.h"

namespace {
constexpr uint32_t kDataHeader = 14;
}

CResource* CDataLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                       uint32_t memCategory) {
  // Parts shorter than the header are refused before any field is read.
  if (part == nullptr || size < kDataHeader) return nullptr;
  uint32_t subtype = 0;
  switch (ReadU16(part)) {
    case 0x0301: subtype = SUB_DATA_0301; break;
    case 0x0401: subtype = SUB_DATA_0401; break;
    case 0x0501: subtype = SUB_DATA_0501; break;
    default: return nullptr;
  }
  PartData data;
  if (!LocateData(part, size, compressed, kDataHeader, ReadU32(part + 2), ReadU32(part + 6),
                  memCategory, data)) {
    return nullptr;
  }
  return LoadBlock(std::make_unique<CResource>(RES_DATA, subtype), data, memCategory);
}
