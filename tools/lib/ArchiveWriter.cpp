/*
 * Builds .mrf archive bytes in memory. Each part builder lays out a little-endian header and keeps
 * the data uncompressed. AddEntry then joins each part's header to its data, deflating the data
 * when the entry's flag is 1. Build writes the 12-byte archive header, then the directory, then
 * every stored part in the order the entries were added.
 */
#include "tools/lib/ArchiveWriter.h"

#include <zlib.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Text.h"

namespace tools {
namespace {

// Writes the low 16 bits of v at `at`, low byte first; `out` must already hold at + 2 bytes.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Little-endian, like Put16, over four bytes at `at`.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void Append32(std::vector<uint8_t>& out, uint32_t v) {
  out.resize(out.size() + 4);
  Put32(out, out.size() - 4, v);
}

// A header of `size` bytes with the magic at 0 and total and offset at the
// given positions.
ArchivePart HeaderPart(uint32_t size, uint16_t magic, size_t totalAt, size_t offsetAt,
                       std::vector<uint8_t> data, uint32_t dataOffset) {
  ArchivePart part;
  // The header stays zero apart from the fields set below, so the unused bytes and padding need no
  // writes of their own.
  part.header.assign(size, 0);
  Put16(part.header, 0, magic);
  // The total counts the data before compression: a 4-colour palette gives 16 + 8 = 24, even when
  // the stored data is a shorter zlib stream.
  Put32(part.header, totalAt, size + static_cast<uint32_t>(data.size()));
  Put32(part.header, offsetAt, dataOffset);
  // Data placed behind a larger offset: the gap is part of the header.
  if (dataOffset > size) part.header.resize(dataOffset, 0);
  part.data = std::move(data);
  return part;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
  // compressBound gives the largest zlib stream the input can need; compress2 lowers length to the
  // real size, and the buffer is trimmed to it.
  uLongf length = compressBound(data.size());
  std::vector<uint8_t> out(length);
  compress2(out.data(), &length, data.data(), data.size(), Z_BEST_COMPRESSION);
  out.resize(length);
  return out;
}

}  // namespace

// Rows are padded to whole 32-bit words: width 10 at 16 bits gives (160 + 31) / 32 * 4 = 20 bytes.
uint32_t BitmapRowSize(uint32_t width, uint32_t bits) { return (width * bits + 31) / 32 * 4; }

ArchivePart BitmapPart(uint16_t width, uint16_t height, uint8_t bits,
                       const std::vector<uint8_t>& pixels, uint32_t dataOffset) {
  ArchivePart part = HeaderPart(20, 0x0801, 4, 8, pixels, dataOffset);
  Put16(part.header, 12, width);
  Put16(part.header, 14, height);
  part.header[16] = bits;
  return part;
}

ArchivePart PalettePart(const std::vector<uint16_t>& colours, uint32_t dataOffset) {
  std::vector<uint8_t> data(colours.size() * 2);
  for (size_t i = 0; i < colours.size(); ++i) Put16(data, 2 * i, colours[i]);
  return HeaderPart(16, 0x0201, 4, 8, std::move(data), dataOffset);
}

ArchivePart FrameTablePart(const std::vector<FrameRecord>& frames, uint32_t dataOffset) {
  std::vector<uint8_t> data;
  for (const FrameRecord& f : frames) {
    // Each record is seven 32-bit values, 28 bytes, the first always 0.
    for (int32_t v : {0, f.left, f.top, f.right, f.bottom, f.x, f.y}) {
      Append32(data, static_cast<uint32_t>(v));
    }
  }
  return HeaderPart(16, 0x0101, 4, 8, std::move(data), dataOffset);
}

ArchivePart DataPart(uint16_t magic, const std::vector<uint8_t>& data, uint32_t dataOffset) {
  return HeaderPart(14, magic, 2, 6, data, dataOffset);
}

ArchivePart Mp3Part(const std::vector<uint8_t>& stream) {
  ArchivePart part;
  part.data = stream;
  return part;
}

ArchivePart RawPart(const std::vector<uint8_t>& bytes) {
  ArchivePart part;
  part.data = bytes;
  part.raw = true;
  return part;
}

// The part's header is moved into the stored bytes uncompressed; only the data after it is
// deflated, and raw parts never are.
void ArchiveWriter::AddEntry(uint32_t id, uint8_t flag, std::vector<ArchivePart> parts) {
  Entry entry{id, flag, {}};
  for (ArchivePart& part : parts) {
    std::vector<uint8_t> stored = std::move(part.header);
    const std::vector<uint8_t> data =
        flag == 1 && !part.raw ? Deflate(part.data) : std::move(part.data);
    stored.insert(stored.end(), data.begin(), data.end());
    entry.stored.push_back(std::move(stored));
  }
  m_entries.push_back(std::move(entry));
}

ArchiveWriter ArchiveWriter::Without(uint32_t id) const {
  ArchiveWriter archive;
  for (const Entry& entry : m_entries) {
    if (entry.id != id) archive.m_entries.push_back(entry);
  }
  return archive;
}

std::vector<uint8_t> ArchiveWriter::Build() const {
  std::vector<uint8_t> directory;
  for (const Entry& entry : m_entries) {
    Append32(directory, entry.id);
    directory.push_back(entry.flag);
    // The part count is stored in one byte.
    directory.push_back(static_cast<uint8_t>(entry.stored.size()));
    for (const auto& part : entry.stored) {
      Append32(directory, static_cast<uint32_t>(part.size()));
      // Each part has 8 directory bytes: its stored size (header plus stored data), then a zero
      // word.
      Append32(directory, 0);
    }
  }
  // The parts start right after the 12-byte header and the directory, which takes 6 + 8 × parts
  // bytes per entry; that offset is written at byte 4.
  size_t total = 12 + directory.size();
  for (const Entry& entry : m_entries) {
    for (const auto& part : entry.stored) total += part.size();
  }
  std::vector<uint8_t> out(total, 0);
  Put16(out, 0, 0x0901);
  Put32(out, 4, static_cast<uint32_t>(12 + directory.size()));
  auto at = std::copy(directory.begin(), directory.end(), out.begin() + 12);
  for (const Entry& entry : m_entries) {
    for (const auto& part : entry.stored) at = std::copy(part.begin(), part.end(), at);
  }
  return out;
}

bool ArchiveWriter::Write(const std::string& path) const {
  const std::vector<uint8_t> bytes = Build();
  return WriteWholeFile(Utf8ToWide(path), bytes.data(), bytes.size());
}

}  // namespace tools
