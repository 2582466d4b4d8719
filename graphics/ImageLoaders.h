#pragma once
// The loaders of the image part formats: bitmaps, palettes and frame tables,
// each with a header that locates its data (resources/PartData.h).
#include "resources/ResourceLoader.h"

// Bitmap parts, magic 0x0801, 20-byte header: width, height and 8, 16 or 24
// bits per pixel. Result: a CBitmap with raw pixels.
class CBitmapLoader : public CResourceLoader {
 public:
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
};

// Palette parts, magic 0x0201, 16-byte header, at most 256 entries.
class CPaletteLoader : public CResourceLoader {
 public:
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
};

// Frame-table parts, magic 0x0101, 16-byte header.
class CFrameTableLoader : public CResourceLoader {
 public:
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
};

// Adds the three loaders to the list, the bitmap loader for every image
// entry kind and the other two for the further parts of image entries.
void AddImageLoaders(CResourceLoaderList& loaders);
