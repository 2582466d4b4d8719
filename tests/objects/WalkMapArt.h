#pragma once
// Walk maps drawn as ASCII art for the tests: '#' is blocked ground, any other
// character walkable ground of material 1 with the art's scale value. Each
// character stands for `pixelsPerChar` x `pixelsPerChar` pixels, so art can
// be drawn in path-finder cells (2) or in pixels (1).
#include <memory>
#include <string>
#include <vector>

#include "graphics/Bitmap.h"
#include "objects/WalkMap.h"
#include "platform/Types.h"

namespace test {

struct ArtMap {
  CBitmap image;
  CWalkMap map;
  // Pixel of the top-left corner of the first occurrence of a character.
  POINT Find(char c) const;
  std::vector<std::string> rows;
  int pixelsPerChar = 1;
};

// A width x height map of one material and scale value everywhere.
std::unique_ptr<ArtMap> MakeUniformMap(int width, int height, uint8_t material, uint8_t scale);
std::unique_ptr<ArtMap> MakeArtMap(const std::vector<std::string>& rows, int pixelsPerChar,
                                   uint8_t scale = 128);
// Writes the three bytes of pixel (x, y) of the map's image.
void SetPixel(ArtMap& art, int x, int y, uint8_t b0, uint8_t b1, uint8_t b2);
// Makes the pixels from (left, top) to (right, bottom), both included,
// blocked ground.
void BlockRect(ArtMap& art, int left, int top, int right, int bottom);

}  // namespace test
