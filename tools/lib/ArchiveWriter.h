#pragma once
// Writes .mrf archives and the parts of their entries, for tests and the test
// data set. Layouts (little-endian, unaligned):
//   archive header, 12 bytes: magic 0x0901, 0, data offset (12 + directory),
//     0;
//   directory entry: identifier (4), compression flag (1), part count N (1),
//     N × (stored size (4), 0 (4));
//   then every entry's parts back to back.
//   Part headers declare total = header + data size and a data offset:
//   data block (14): magic 0x0301/0x0401/0x0501, total, offset, 0;
//   frame table (28-byte records) and palette (RGB565 entries) (16): magic
//     0x0101 / 0x0201, 0, total, offset, 0;
//   bitmap (20): magic 0x0801, 0, total, offset, width (2), height (2),
//     bits per pixel (1), 3 × 0; rows padded to 4 bytes.
// In a compressed entry (flag 1) every part keeps its header as it is and
// stores its data as one zlib stream.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// One part: its header (empty for an MP3 stream) and its data before any
// compression. A raw part is written exactly as given, never compressed.
struct ArchivePart {
  std::vector<uint8_t> header;
  std::vector<uint8_t> data;
  bool raw = false;
};

struct FrameRecord {
  int32_t left, top, right, bottom;
  int32_t x, y;
};

// Part builders. dataOffset: the value written in the header's offset field
// (0 means "right after the header", which is also where the data goes).
ArchivePart BitmapPart(uint16_t width, uint16_t height, uint8_t bits,
                       const std::vector<uint8_t>& pixels, uint32_t dataOffset = 0);
ArchivePart PalettePart(const std::vector<uint16_t>& colours, uint32_t dataOffset = 0);
ArchivePart FrameTablePart(const std::vector<FrameRecord>& frames, uint32_t dataOffset = 0);
ArchivePart DataPart(uint16_t magic, const std::vector<uint8_t>& data, uint32_t dataOffset = 0);
ArchivePart Mp3Part(const std::vector<uint8_t>& stream);
ArchivePart RawPart(const std::vector<uint8_t>& bytes);

// Bytes per row of a bitmap part.
uint32_t BitmapRowSize(uint32_t width, uint32_t bits);

class ArchiveWriter {
 public:
  // flag is the compression byte as written: 1 compresses every part's data.
  void AddEntry(uint32_t id, uint8_t flag, std::vector<ArchivePart> parts);
  std::vector<uint8_t> Build() const;
  bool Write(const std::string& path) const;
  // The same archive with the entry left out.
  ArchiveWriter Without(uint32_t id) const;

 private:
  struct Entry {
    uint32_t id;
    uint8_t flag;
    std::vector<std::vector<uint8_t>> stored;
  };
  std::vector<Entry> m_entries;
};

}  // namespace tools
