#include "resources/PartData.h"

#include <zlib.h>

#include <algorithm>

#include "base/MemMgr.h"
#include "resources/MemoryFit.h"
#include "resources/Resource.h"

namespace {

// Deflate cannot expand a stream by more than about 1032 to 1; a declared
// size beyond that (with room for the zlib framing) cannot be real and would
// only make us allocate for nothing.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 1024;

}  // namespace

bool LocateData(const uint8_t* part, uint32_t partSize, uint8_t compressed, uint32_t headerSize,
                uint32_t total, uint32_t dataOffset, uint32_t memCategory, PartData& out) {
  if (total <= headerSize || !MemoryFits(total - headerSize, memCategory)) return false;
  out.dataSize = total - headerSize;
  out.zlib = compressed == 1;
  const uint64_t start = dataOffset == 0 ? headerSize : dataOffset;
  out.sourceLength = out.zlib ? partSize - headerSize : out.dataSize;
  if (start + out.sourceLength > partSize) return false;
  if (out.zlib && out.dataSize > out.sourceLength * kMaxInflateRatio + kInflateSlack) return false;
  out.source = part + start;
  return true;
}

bool FillData(const PartData& data, uint8_t* block) {
  if (!data.zlib) {
    std::copy(data.source, data.source + data.dataSize, block);
    return true;
  }
  uLongf length = data.dataSize;
  return uncompress(block, &length, data.source, data.sourceLength) == Z_OK &&
         length == data.dataSize;
}

CResource* LoadBlock(std::unique_ptr<CResource> resource, const PartData& data,
                     uint32_t memCategory) {
  auto* block = static_cast<uint8_t*>(CMemMgr::Alloc(data.dataSize, memCategory));
  resource->SetData(block, data.dataSize, true, false);
  return FillData(data, block) ? resource.release() : nullptr;
}
