#include "tests/TextInFrame.h"

#include "tools/lib/InterfaceArchives.h"

namespace test {

namespace {

constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 240;

// The text's picture, one flag a pixel, row by row: the glyphs side by side
// as the label draws them, characters below code 32 left out.
std::vector<bool> Draw(const std::string& text, const LabelFont& font, int& width) {
  std::vector<int> frames;
  for (char c : text) {
    const int code = static_cast<unsigned char>(c);
    if (code >= 32) frames.push_back(code - 31);
  }
  width = font.width * int(frames.size());
  std::vector<bool> picture(size_t(width) * size_t(font.height));
  for (size_t i = 0; i < frames.size(); ++i) {
    for (int y = 0; y < font.height; ++y) {
      for (int x = 0; x < font.width; ++x) {
        picture[size_t(y) * size_t(width) + i * size_t(font.width) + size_t(x)] =
            font.lit(frames[i], x, y);
      }
    }
  }
  return picture;
}

}  // namespace

LabelFont DataSetFont() {
  return {tools::kFontWidth, tools::kFontHeight, [](int frame, int x, int y) {
            return tools::FontPixel(static_cast<char>(frame + 31), x, y);
          }};
}

std::optional<TextSpot> FindText(const std::vector<uint16_t>& frame, const std::string& text,
                                 uint16_t colour, const LabelFont& font) {
  int width = 0;
  const std::vector<bool> picture = Draw(text, font, width);
  if (frame.size() != size_t(kFrameWidth) * kFrameHeight || width == 0 || width > kFrameWidth ||
      font.height > kFrameHeight) {
    return std::nullopt;
  }
  // The picture as offsets into the frame from the box's corner: lit pixels
  // are checked first, since nearly every place fails on one of them.
  std::vector<size_t> lit, unlit;
  for (int y = 0; y < font.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t at = size_t(y) * kFrameWidth + size_t(x);
      (picture[size_t(y) * size_t(width) + size_t(x)] ? lit : unlit).push_back(at);
    }
  }
  // Other things drawn in the colour may touch the text's box (a picture's
  // caption beside a subtitle), but never fill much of it.
  const size_t strayLimit = unlit.size() / 5;
  auto matches = [&](int left, int top) {
    const uint16_t* corner = frame.data() + size_t(top) * kFrameWidth + size_t(left);
    for (const size_t at : lit) {
      if (corner[at] != colour) return false;
    }
    size_t stray = 0;
    for (const size_t at : unlit) {
      if (corner[at] == colour && ++stray > strayLimit) return false;
    }
    return true;
  };
  for (int top = 0; top + font.height <= kFrameHeight; ++top) {
    for (int left = 0; left + width <= kFrameWidth; ++left) {
      if (matches(left, top)) return TextSpot{left, top};
    }
  }
  return std::nullopt;
}

}  // namespace test
