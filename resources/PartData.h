#pragma once
// Where the data of a part with a header lies, and how it is copied out. A
// header declares the part's total size (header plus data) and where the data
// starts; the data is stored as it is or, when the entry's compression flag
// is 1, as one zlib stream. Every loader of a part with a header uses these.
#include <cstdint>
#include <memory>

class CResource;

struct PartData {
  const uint8_t* source = nullptr;
  uint32_t sourceLength = 0;  // bytes read from the part
  uint32_t dataSize = 0;      // bytes of the decoded block
  bool zlib = false;
};

// The header's total and data offset (0: right after the header), checked
// against the part's stored size and the memory category.
bool LocateData(const uint8_t* part, uint32_t partSize, uint8_t compressed, uint32_t headerSize,
                uint32_t total, uint32_t dataOffset, uint32_t memCategory, PartData& out);

// Fills the block with exactly dataSize bytes; a stream that inflates to
// fewer is refused rather than leaving stale bytes behind.
bool FillData(const PartData& data, uint8_t* block);

// An owned block of the data size from the memory manager, filled from the
// part and given to the resource; null when filling fails.
CResource* LoadBlock(std::unique_ptr<CResource> resource, const PartData& data,
                     uint32_t memCategory);
