/*
 * SaveGameBlob writes the image's fields little-endian, and SaveGameFile puts the 20-byte header
 * in front, whose size field counts header and blob. WriteSaveGameFile then writes that file to
 * disk. The four maps pass through Ascending before their counts are taken, so each count matches
 * the records written.
 */
#include "tools/lib/SaveGameWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tools {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  // Low byte first: Put(out, 0x0601, 2) gives 01 06.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A map's entries as the game writes them: ascending keys, each key once
// (the first given).
template <typename Value>
std::vector<std::pair<uint32_t, Value>> Ascending(std::vector<std::pair<uint32_t, Value>> entries) {
  const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  const auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
  // The stable sort keeps equal keys in their given order, so unique keeps the first:
  // {(5,a),(2,b),(5,c)} becomes {(2,b),(5,a)}.
  std::stable_sort(entries.begin(), entries.end(), byKey);
  entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
  return entries;
}

}  // namespace

std::vector<uint8_t> SaveGameBlob(const SaveGameImage& image) {
  const auto vars = Ascending(image.vars);
  const auto ownership = Ascending(image.ownership);
  const auto textFlags = Ascending(image.textFlags);
  const auto objectStates = Ascending(image.objectStates);
  std::vector<uint8_t> out;
  Put(out, image.room, 4);
  Put(out, image.reserved, 4);
  Put(out, static_cast<uint32_t>(vars.size()), 4);
  Put(out, static_cast<uint32_t>(ownership.size()), 4);
  // The inventory is neither sorted nor deduplicated; its items go out in the given order.
  Put(out, static_cast<uint32_t>(image.inventory.size()), 4);
  Put(out, static_cast<uint32_t>(image.inventoryScroll), 4);
  Put(out, static_cast<uint32_t>(textFlags.size()), 4);
  Put(out, static_cast<uint32_t>(objectStates.size()), 4);
  Put(out, static_cast<uint32_t>(image.links.size()), 4);
  // Casting to uint16_t keeps the two's-complement bits, so -1 goes out as FF FF.
  Put(out, static_cast<uint16_t>(image.heroX), 2);
  Put(out, static_cast<uint16_t>(image.heroY), 2);
  Put(out, static_cast<uint32_t>(image.heroDir), 4);
  Put(out, static_cast<uint16_t>(image.cameraX), 2);
  Put(out, static_cast<uint16_t>(image.cameraY), 2);
  // At most 15 characters, then zeros: the field always ends with one.
  for (size_t i = 0; i < 16; ++i) Put(out, i < 15 && i < image.name.size() ? image.name[i] : 0, 2);
  Put(out, image.thumbWidth, 4);
  Put(out, image.thumbHeight, 4);
  Put(out, image.thumbBits, 1);
  Put(out, 0, 3);
  // The comma operator runs both Puts in order; casting the value keeps a negative value's bits.
  for (const auto& [id, value] : vars) Put(out, id, 4), Put(out, uint32_t(value), 4);
  for (const auto& [id, flag] : ownership) Put(out, id, 4), Put(out, flag, 4);
  for (const uint32_t id : image.inventory) Put(out, id, 4);
  for (const auto& [id, flag] : textFlags) Put(out, id, 4), Put(out, flag, 1), Put(out, 0, 3);
  for (const auto& [id, bytes] : objectStates) {
    Put(out, id, 4);
    // Each state's 4 bytes are copied as given.
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  for (const SaveLinkCursor& link : image.links) {
    Put(out, link.objectId, 4), Put(out, link.key, 4), Put(out, link.cursor, 1);
  }
  // Pixels are appended as given, whatever the thumbnail fields say; the default 244 x 91 bytes
  // are 91 rows of 122 16-bit pixels.
  out.insert(out.end(), image.pixels.begin(), image.pixels.end());
  return out;
}

std::vector<uint8_t> SaveGameFile(const SaveGameImage& image) {
  const std::vector<uint8_t> blob = SaveGameBlob(image);
  std::vector<uint8_t> out;
  Put(out, image.magic, 2);
  Put(out, image.version1, 1);
  Put(out, image.version2, 1);
  Put(out, image.zero, 1);
  Put(out, 0, 3);
  // With the defaults the blob is 92 + 22204 = 22296 bytes, so the size field reads 22316.
  Put(out, static_cast<uint32_t>(20 + blob.size()), 4);
  Put(out, image.dataOffset, 4);
  Put(out, 0, 4);
  out.insert(out.end(), blob.begin(), blob.end());
  return out;
}

bool WriteSaveGameFile(const std::string& path, const SaveGameImage& image) {
  std::error_code error;
  const std::filesystem::path target(path);
  // An error creating the folder is not returned here; it shows up as a failed open and write
  // below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  const std::vector<uint8_t> bytes = SaveGameFile(image);
  std::ofstream out(target, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // True only when opening, writing and flushing all succeeded, since the stream's failure state
  // persists.
  return bool(out.flush());
}

}  // namespace tools
