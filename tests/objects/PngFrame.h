#pragma once
// Reads the frames the program dumps: 8-bit RGB PNG files, back to RGB565.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace objtest {

// The big-endian 32-bit number at byte i of a PNG file's bytes.
uint32_t BigEndian32(const std::string& d, size_t i);

// Decodes an 8-bit RGB PNG file into `rgb` as RGB triples, top row first;
// false on failure. The buffers keep their storage from call to call: a run
// test reads thousands of frames, and under a sanitizer every fresh buffer
// of a frame's size is a memory mapping of its own, zeroed page by page.
bool DecodePngRgb(const std::string& path, int width, int height, std::vector<uint8_t>& rgb);

// The pixels of an 8-bit RGB PNG file as RGB triples, top row first; empty
// on failure.
std::vector<uint8_t> ReadPngRgb(const std::string& path, int width, int height);

// Decodes a dumped frame into `pixels` as RGB565, top row first, reusing
// their storage; false on failure.
bool DecodePngFrame(const std::string& path, int width, int height, std::vector<uint16_t>& pixels);

// The pixels of a dumped frame as RGB565, top row first; empty on failure.
std::vector<uint16_t> ReadPngFrame(const std::string& path, int width, int height);

}  // namespace objtest
