#pragma once
// Writes saved-game files, for tests and fuzz seeds. Layout (little-endian,
// packed):
//   file header, 20 bytes: magic 0x0601 (2); two version bytes, written 1
//     and 7; a zero byte; 3 reserved zero bytes; file size = 20 + blob size
//     (4); data offset 20 (4); two zero words.
//   blob header, 92 bytes: room; reserved; nv; no; ni; inventory scroll; nt;
//     ns; nl (4 each); hero x, hero y (2 each); hero direction (4); camera
//     x, camera y (2 each); the name, at most 15 UTF-16 units and
//     zero-filled to 16 (32);
//     thumbnail width, height (4 each); bits per pixel (1); 3 zero bytes.
//   then nv x {id, value}; no x {item, flag}; ni x item; nt x {text id,
//     flag byte, 3 zero bytes}; ns x {object id, 4 state bytes}; nl x
//     {object id, key, cursor byte}; and the thumbnail's pixel rows.
//   The four maps (variables, ownership, text flags, object states) go out
//   as the game writes them, in ascending key order with each key once,
//   whatever order the image gives them in; a key given twice keeps its
//   first value.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tools {

struct SaveLinkCursor {
  uint32_t objectId = 0;
  uint32_t key = 0;
  uint8_t cursor = 0;
};

struct SaveGameImage {
  // File header fields a test may spoil; the size comes from the blob.
  uint16_t magic = 0x0601;
  uint8_t version1 = 1;
  uint8_t version2 = 7;
  uint8_t zero = 0;
  uint32_t dataOffset = 20;

  uint32_t room = 0;
  uint32_t reserved = 0;
  std::vector<std::pair<uint32_t, int32_t>> vars;
  std::vector<std::pair<uint32_t, uint32_t>> ownership;
  std::vector<uint32_t> inventory;
  int32_t inventoryScroll = 0;
  std::vector<std::pair<uint32_t, uint8_t>> textFlags;
  std::vector<std::pair<uint32_t, std::array<uint8_t, 4>>> objectStates;
  std::vector<SaveLinkCursor> links;
  int16_t heroX = 320, heroY = 240;
  int32_t heroDir = 0;
  int16_t cameraX = 0, cameraY = 0;
  std::u16string name;
  uint32_t thumbWidth = 122, thumbHeight = 91;
  uint8_t thumbBits = 16;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(244 * 91);
};

std::vector<uint8_t> SaveGameBlob(const SaveGameImage& image);
// The whole file: header and blob.
std::vector<uint8_t> SaveGameFile(const SaveGameImage& image);
// Writes the whole file at `path`, creating its folder.
bool WriteSaveGameFile(const std::string& path, const SaveGameImage& image);

}  // namespace tools
