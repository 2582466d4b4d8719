#pragma once
// The loaders of the four part formats with a header: bitmaps, palettes,
// frame tables and data blocks. A header declares the part's total size
// (header plus data) and where the data starts; the data is stored as it is
// or, when the entry's compression flag is 1, as one zlib stream.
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

// Data-block parts, magic 0x0301, 0x0401 or 0x0501 (subtypes 16, 17, 18),
// 14-byte header. Result: a plain CResource of type 4.
class CDataLoader : public CResourceLoader {
 public:
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
};
