/*
 * Decodes a PNG file of known size into packed RGB bytes or into 16-bit 5-6-5 pixels. DecodePngRgb
 * joins the IDAT chunks, inflates them with zlib and undoes each row's filter, reading three bytes
 * a pixel. DecodePngFrame packs those bytes into 16-bit pixels. The Read functions return an empty
 * vector on any failure.
 */
#include "tests/objects/PngFrame.h"

#include <zlib.h>

#include <cstdlib>

#include "tests/FrameDump.h"

namespace objtest {

uint32_t BigEndian32(const std::string& d, size_t i) {
  return uint32_t(uint8_t(d[i])) << 24 | uint32_t(uint8_t(d[i + 1])) << 16 |
         uint32_t(uint8_t(d[i + 2])) << 8 | uint32_t(uint8_t(d[i + 3]));
}

bool DecodePngRgb(const std::string& path, int width, int height, std::vector<uint8_t>& rgb) {
  const std::string file = test::ReadBytes(path);
  std::string idat;
  // Chunks start after the 8-byte signature; each is a 4-byte length, a 4-byte type, the data and
  // a 4-byte checksum, hence the step of 12 + length.
  for (size_t i = 8; i + 12 <= file.size();) {
    const uint32_t length = BigEndian32(file, i);
    if (i + 12 + length > file.size()) return false;
    if (file.compare(i + 4, 4, "IDAT") == 0) idat.append(file, i + 8, length);
    i += 12 + length;
  }
  const size_t stride = size_t(width) * 3;
  thread_local std::vector<uint8_t> raw;
  // Each row is preceded by its filter byte, so a row takes stride + 1 bytes: width 4 gives 13.
  raw.resize(size_t(height) * (stride + 1));
  uLongf size = raw.size();
  // Anything other than exactly the expected number of inflated bytes fails the decode.
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) !=
          Z_OK ||
      size != raw.size()) {
    return false;
  }
  rgb.resize(size_t(height) * stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* src = &raw[y * (stride + 1) + 1];
    uint8_t* row = &rgb[y * stride];
    const uint8_t* up = y > 0 ? &rgb[(y - 1) * stride] : nullptr;
    for (size_t x = 0; x < stride; ++x) {
      // a, b and c are the same channel's bytes left, above and above-left; past the image's edge
      // they count as 0.
      const int a = x >= 3 ? row[x - 3] : 0;
      const int b = up != nullptr ? up[x] : 0;
      const int c = x >= 3 && up != nullptr ? up[x - 3] : 0;
      int predictor = 0;
      if (filter == 1) predictor = a;
      if (filter == 2) predictor = b;
      if (filter == 3) predictor = (a + b) / 2;
      if (filter == 4) {
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      // The addition wraps modulo 256 through the uint8_t cast.
      row[x] = uint8_t(src[x] + predictor);
    }
  }
  return true;
}

std::vector<uint8_t> ReadPngRgb(const std::string& path, int width, int height) {
  std::vector<uint8_t> rgb;
  if (!DecodePngRgb(path, width, height, rgb)) return {};
  return rgb;
}

bool DecodePngFrame(const std::string& path, int width, int height, std::vector<uint16_t>& pixels) {
  thread_local std::vector<uint8_t> rgb;
  if (!DecodePngRgb(path, width, height, rgb)) return false;
  pixels.resize(size_t(width) * size_t(height));
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Keeps the top 5, 6 and 5 bits of red, green and blue: (255, 255, 255) gives 0xFFFF.
    pixels[i] =
        uint16_t((rgb[3 * i] >> 3) << 11 | (rgb[3 * i + 1] >> 2) << 5 | rgb[3 * i + 2] >> 3);
  }
  return true;
}

std::vector<uint16_t> ReadPngFrame(const std::string& path, int width, int height) {
  std::vector<uint16_t> pixels;
  if (!DecodePngFrame(path, width, height, pixels)) return {};
  return pixels;
}

}  // namespace objtest
