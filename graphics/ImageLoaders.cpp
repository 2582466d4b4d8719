#include "graphics/ImageLoaders.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/Palette.h"
#include "resources/Bytes.h"
#include "resources/MemoryFit.h"

namespace {

constexpr uint16_t kBitmapMagic = 0x0801;
constexpr uint16_t kPaletteMagic = 0x0201;
constexpr uint16_t kFrameTableMagic = 0x0101;
constexpr uint32_t kBitmapHeader = 20;
constexpr uint32_t kTableHeader = 16;
constexpr uint32_t kDataHeader = 14;

// Deflate cannot expand a stream by more than about 1032 to 1; a declared
// size beyond that (with room for the zlib framing) cannot be real and would
// only make us allocate for nothing.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 1024;

// Where a part's data lies: the header's total and data offset, checked
// against the part's stored size.
struct PartData {
  const uint8_t* source = nullptr;
  uint32_t sourceLength = 0;  // bytes read from the part
  uint32_t dataSize = 0;      // bytes of the decoded block
  bool zlib = false;
};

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

// Fills the block with exactly dataSize bytes; a stream that inflates to
// fewer is refused rather than leaving stale bytes behind.
bool FillData(const PartData& data, uint8_t* block) {
  if (!data.zlib) {
    std::copy(data.source, data.source + data.dataSize, block);
    return true;
  }
  uLongf length = data.dataSize;
  return uncompress(block, &length, data.source, data.sourceLength) == Z_OK &&
         length == data.dataSize;
}

// The common path of the frame-table, palette and data loaders: an owned
// block of the data size from the memory manager, filled from the part.
CResource* LoadBlock(std::unique_ptr<CResource> resource, const PartData& data,
                     uint32_t memCategory) {
  auto* block = static_cast<uint8_t*>(CMemMgr::Alloc(data.dataSize, memCategory));
  resource->SetData(block, data.dataSize, true, false);
  return FillData(data, block) ? resource.release() : nullptr;
}

// The 16-byte header of frame tables and palettes.
bool LocateTableData(const uint8_t* part, uint32_t size, uint8_t compressed, uint16_t magic,
                     uint32_t memCategory, PartData& out) {
  if (part == nullptr || size < kTableHeader || ReadU16(part) != magic) return false;
  return LocateData(part, size, compressed, kTableHeader, ReadU32(part + 4), ReadU32(part + 8),
                    memCategory, out);
}

}  // namespace

CResource* CBitmapLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                         uint32_t memCategory) {
  if (part == nullptr || size < kBitmapHeader || ReadU16(part) != kBitmapMagic) return nullptr;
  const uint32_t total = ReadU32(part + 4);
  const uint32_t width = ReadU16(part + 12);
  const uint32_t height = ReadU16(part + 14);
  const uint32_t bits = part[16];
  if (bits != 8 && bits != 16 && bits != 24) return nullptr;
  // The declared total must match the pixels before anything is allocated.
  const uint64_t pixelSize = static_cast<uint64_t>(CBitmap::StrideFor(width, bits)) * height;
  if (pixelSize == 0 || kBitmapHeader + pixelSize != total) return nullptr;
  PartData data;
  if (!LocateData(part, size, compressed, kBitmapHeader, total, ReadU32(part + 8), memCategory,
                  data)) {
    return nullptr;
  }
  auto bitmap = std::make_unique<CBitmap>();
  if (!bitmap->Create(width, height, bits, -1, memCategory)) return nullptr;
  if (!FillData(data, bitmap->GetRawPixels())) return nullptr;
  return bitmap.release();
}

CResource* CPaletteLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                          uint32_t memCategory) {
  PartData data;
  if (!LocateTableData(part, size, compressed, kPaletteMagic, memCategory, data)) return nullptr;
  // More entries than an 8-bit index can reach is no palette of ours.
  if (data.dataSize / 2 > CPalette::kMaxEntries) return nullptr;
  return LoadBlock(std::make_unique<CPalette>(), data, memCategory);
}

CResource* CFrameTableLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                             uint32_t memCategory) {
  PartData data;
  if (!LocateTableData(part, size, compressed, kFrameTableMagic, memCategory, data)) return nullptr;
  return LoadBlock(std::make_unique<CFrameTable>(), data, memCategory);
}

CResource* CDataLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                       uint32_t memCategory) {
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
