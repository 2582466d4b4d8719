// The text finder reads a frame as a player does: a text drawn in a font
// the label reads otherwise, one character off, is not the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/TextInFrame.h"
#include "tools/lib/InterfaceArchives.h"

namespace {

constexpr uint16_t kBackground = 0x0841;
constexpr uint16_t kWhite = 0xFFFF;

// A frame with `text` painted at (left, top), character by character: each
// glyph is the one the font's strip holds at the frame a label picks for
// the character's code.
std::vector<uint16_t> Painted(const std::string& text, int left, int top, uint16_t colour,
                              const std::function<bool(int frame, int x, int y)>& strip) {
  std::vector<uint16_t> frame(320 * 240, kBackground);
  for (size_t i = 0; i < text.size(); ++i) {
    const int glyph = static_cast<unsigned char>(text[i]) - 31;
    for (int y = 0; y < tools::kFontHeight; ++y) {
      for (int x = 0; x < tools::kFontWidth; ++x) {
        if (strip(glyph, x, y)) {
          frame[size_t(top + y) * 320 + size_t(left) + i * tools::kFontWidth + size_t(x)] = colour;
        }
      }
    }
  }
  return frame;
}

// The font the data set had before: its first frame empty and frame n
// holding the character n + 30.
bool OldFontPixel(int frame, int x, int y) {
  return frame > 1 && tools::FontPixel(static_cast<char>(frame + 30), x, y);
}

TEST(TextInFrameTest, FindsTheTextWhereItStandsInItsColourOnly) {
  const std::vector<uint16_t> frame =
      Painted("Where am I?", 37, 51, kWhite, test::DataSetFont().lit);
  const auto spot = test::FindText(frame, "Where am I?", kWhite);
  ASSERT_TRUE(spot.has_value());
  EXPECT_EQ(spot->x, 37);
  EXPECT_EQ(spot->y, 51);
  EXPECT_TRUE(test::FindText(frame, "am I", kWhite).has_value()) << "a part of the line";
  EXPECT_FALSE(test::FindText(frame, "Where am I?", 0xF800).has_value()) << "another colour";
  EXPECT_FALSE(test::FindText(frame, "Where are I?", kWhite).has_value()) << "another text";
  EXPECT_FALSE(test::FindText(std::vector<uint16_t>(320 * 240, kWhite), "Where am I?", kWhite))
      << "a box full of the colour is no text";
}

TEST(TextInFrameTest, TheOldFontsTextIsNotTheText) {
  // Each character was drawn as the one before it: "Where am I?" read as
  // "Vgdqd `l H>".
  const std::vector<uint16_t> old = Painted("Where am I?", 100, 110, kWhite, OldFontPixel);
  EXPECT_FALSE(test::FindText(old, "Where am I?", kWhite).has_value());
  EXPECT_TRUE(test::FindText(old, "Vgdqd `l H>", kWhite).has_value());
  const test::LabelFont oldFont{tools::kFontWidth, tools::kFontHeight, OldFontPixel};
  EXPECT_TRUE(test::FindText(old, "Where am I?", kWhite, oldFont).has_value());
}

}  // namespace
