#pragma once
// Finds a text in a frame the way a player reads it: the text is drawn with
// a label's font into a picture of its own, and the frame is searched for
// that picture in the text's colour.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A font of glyph frames of one size, as a label reads it: the character
// with code c is frame c - 31, counted from 1; `lit(frame, x, y)` says
// whether a pixel of a frame is drawn.
struct LabelFont {
  int width = 0;
  int height = 0;
  std::function<bool(int frame, int x, int y)> lit;
};

// The test data set's font.
LabelFont DataSetFont();

struct TextSpot {
  int x = 0;
  int y = 0;
};

// Where one line of `text` stands in a 320 x 240 frame (RGB565, top row
// first): the top-left corner of its box, whose lit pixels are all `colour`
// and whose other pixels mostly are not; nothing when the frame does not
// show it.
std::optional<TextSpot> FindText(const std::vector<uint16_t>& frame, const std::string& text,
                                 uint16_t colour, const LabelFont& font = DataSetFont());

}  // namespace test
