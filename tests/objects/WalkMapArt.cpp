/*
 * Builds ArtMap walk maps for the tests. Each one allocates a 24-bit bitmap and writes every
 * pixel's three bytes: 0, then the material, then the scale value. Only then is the image handed
 * to the map's SetImage. SetPixel and BlockRect write straight into the raw rows by stride, and
 * the attached map reads the changed bytes afterwards.
 */
#include "tests/objects/WalkMapArt.h"

#include <gtest/gtest.h>

#include "base/MemMgr.h"

namespace test {

POINT ArtMap::Find(char c) const {
  for (size_t y = 0; y < rows.size(); ++y) {
    const size_t x = rows[y].find(c);
    if (x != std::string::npos)
      return POINT{static_cast<int32_t>(x) * pixelsPerChar,
                   static_cast<int32_t>(y) * pixelsPerChar};
  }
  // A missing character is a non-fatal failure that returns (0, 0), so the test can go on.
  ADD_FAILURE() << "no '" << c << "' in the art";
  return POINT{};
}

void SetPixel(ArtMap& art, int x, int y, uint8_t b0, uint8_t b1, uint8_t b2) {
  uint8_t* p = art.image.GetRawPixels() + static_cast<size_t>(y) * art.image.GetStride() + 3 * x;
  p[0] = b0;
  p[1] = b1;
  p[2] = b2;
}

void BlockRect(ArtMap& art, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      uint8_t* p =
          art.image.GetRawPixels() + static_cast<size_t>(y) * art.image.GetStride() + 3 * x;
      // A middle byte of 0 means material 0, the same value MakeArtMap writes for blocked ground.
      p[1] = 0;
    }
}

namespace {

std::unique_ptr<ArtMap> Allocate(int width, int height) {
  auto art = std::make_unique<ArtMap>();
  EXPECT_TRUE(art->image.Create(width, height, 24, -1, MEMCAT_GFX));
  return art;
}

}  // namespace

std::unique_ptr<ArtMap> MakeUniformMap(int width, int height, uint8_t material, uint8_t scale) {
  auto art = Allocate(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(*art, x, y, 0, material, scale);
  EXPECT_TRUE(art->map.SetImage(&art->image));
  return art;
}

std::unique_ptr<ArtMap> MakeArtMap(const std::vector<std::string>& rows, int pixelsPerChar,
                                   uint8_t scale) {
  // The width comes from the first row. rows.at throws on empty art, and a row shorter than the
  // first makes the at below throw.
  const int width = static_cast<int>(rows.at(0).size()) * pixelsPerChar;
  const int height = static_cast<int>(rows.size()) * pixelsPerChar;
  auto art = Allocate(width, height);
  art->rows = rows;
  art->pixelsPerChar = pixelsPerChar;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool blocked = rows[y / pixelsPerChar].at(x / pixelsPerChar) == '#';
      SetPixel(*art, x, y, 0, blocked ? 0 : 1, scale);
    }
  }
  EXPECT_TRUE(art->map.SetImage(&art->image));
  return art;
}

}  // namespace test
