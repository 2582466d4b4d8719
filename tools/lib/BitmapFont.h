#pragma once
// A legible 5 x 7 bitmap font for the pictures the tools write: the glyphs of
// the interface font, and the identifiers drawn on placeholder pictures.
#include <cstdint>
#include <string>

namespace tools {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// A character cell: the glyph and one column and row of space.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 8;

// Whether pixel (x, y) of character c's glyph is lit; characters outside the
// printable ASCII range are drawn as a hollow box.
bool GlyphPixel(char c, int x, int y);
// Whether pixel (x, y) is lit in `text` written from (0, 0) in cells of
// kCellWidth x kCellHeight, each glyph pixel `scale` pixels wide and high.
bool TextPixel(const std::string& text, int scale, int x, int y);

}  // namespace tools
