/*
 * Turns archive parts into resources: a bitmap from a 20-byte header plus its pixels, and palettes
 * and frame tables from a 16-byte header plus a data block. Each part is checked by a two-byte
 * magic first. The header gives the stored size and a further value that LocateData uses, together
 * with the compression flag, to find the data. FillData or LoadBlock then moves that data into the
 * new resource. AddImageLoaders registers the three loaders under their resource flags.
 */
#include "graphics/ImageLoaders.h"

#include <memory>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/Palette.h"
#include "resources/Bytes.h"
#include "resources/PartData.h"

namespace {

constexpr uint16_t kBitmapMagic = 0x0801;
constexpr uint16_t kPaletteMagic = 0x0201;
constexpr uint16_t kFrameTableMagic = 0x0101;
constexpr uint32_t kBitmapHeader = 20;
constexpr uint32_t kTableHeader = 16;

// The 16-byte header of frame tables and palettes.
bool LocateTableData(const uint8_t* part, uint32_t size, uint8_t compressed, uint16_t magic,
                     uint32_t memCategory, PartData& out) {
  // The magic is at byte 0, the size at 4 and the value passed on at 8; the data follows the
  // 16-byte header.
  if (part == nullptr || size < kTableHeader || ReadU16(part) != magic) return false;
  return LocateData(part, size, compressed, kTableHeader, ReadU32(part + 4), ReadU32(part + 8),
                    memCategory, out);
}

}  // namespace

CResource* CBitmapLoader::LoadFromMemory(const uint8_t* part, uint32_t size, uint8_t compressed,
                                         uint32_t memCategory) {
  // Width is read at byte 12, height at 14, and bits per pixel at 16.
  if (part == nullptr || size < kBitmapHeader || ReadU16(part) != kBitmapMagic) return nullptr;
  const uint32_t total = ReadU32(part + 4);
  const uint32_t width = ReadU16(part + 12);
  const uint32_t height = ReadU16(part + 14);
  const uint32_t bits = part[16];
  if (bits != 8 && bits != 16 && bits != 24) return nullptr;
  // The declared total must match the pixels before anything is allocated.
  const uint64_t pixelSize = static_cast<uint64_t>(CBitmap::StrideFor(width, bits)) * height;
  // A zero width or height gives no pixels and is refused.
  if (pixelSize == 0 || kBitmapHeader + pixelSize != total) return nullptr;
  PartData data;
  if (!LocateData(part, size, compressed, kBitmapHeader, total, ReadU32(part + 8), memCategory,
                  data)) {
    return nullptr;
  }
  auto bitmap = std::make_unique<CBitmap>();
  // On any failure here the unique_ptr frees the bitmap being built.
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

void AddImageLoaders(CResourceLoaderList& loaders) {
  // The single bitmap loader serves every image kind, plus fonts and walk maps.
  loaders.Add(new CBitmapLoader, MRF_IMAGE | MRF_BACKGROUND | MRF_SPRITE | MRF_ANIM | MRF_CURSOR |
                                     MRF_FONT | MRF_WALKMAP);
  loaders.Add(new CPaletteLoader, MRF_PALETTE);
  loaders.Add(new CFrameTableLoader, MRF_FRAMES);
}
