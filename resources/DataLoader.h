#pragma once
// Data-block parts, magic 0x0301, 0x0401 or 0x0501 (subtypes 16, 17, 18),
// 14-byte header. Result: a plain CResource of type 4.
#include "resources/ResourceLoader.h"

class CDataLoader : public CResourceLoader {
 public:
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
};
