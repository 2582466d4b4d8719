/*
 * Checks CTextLabel's line breaking as a static function. Through the ObjectTest fixture and a
 * made-up font, it also checks the measured lines, alignment, glyph draw calls, hit box and font
 * colour. BreakLines returns inclusive first-to-last character spans and leaves out the blanks it
 * breaks at. SetText recomputes lines, widths and offsets from the current wrap width and
 * alignment. A second fixture gives every glyph extreme rectangles and checks that widths, heights
 * and draw rectangles stay in range.
 */
#include <gtest/gtest.h>

#include "graphics/Palette.h"
#include "objects/TextLabel.h"
#include "tests/objects/ObjectTestSupport.h"

namespace {
using namespace objtest;

// Reduces each line to its inclusive first and last character indices so spans can be compared.
std::vector<std::pair<int, int>> Spans(const std::vector<TextLine>& lines) {
  std::vector<std::pair<int, int>> spans;
  for (const TextLine& l : lines) spans.emplace_back(l.first, l.last);
  return spans;
}

TEST(TextBreakTest, BreaksAtBlanksWithinTheWidth) {
  struct Case {
    const char16_t* text;
    int wrap;
    std::vector<std::pair<int, int>> spans;
  };
  const Case cases[] = {
      // Three four-letter words: the blank at 9 belongs to no line.
      {u"abcd efgh ijkl", 10, {{0, 8}, {10, 13}}},
      // Exactly the width and holding a blank: broken at its last blank.
      {u"abcd efgh", 9, {{0, 3}, {5, 8}}},
      {u"abcd efgh", 10, {{0, 8}}},
      // Two blanks in a row: the second one starts the next line.
      {u"abcd  ef", 4, {{0, 3}, {5, 7}}},
      // A word longer than the width is broken at the width.
      {u"abcdefghijkl", 5, {{0, 4}, {5, 9}, {10, 11}}},
      {u"ab abcdefghijkl", 5, {{0, 1}, {3, 7}, {8, 12}, {13, 14}}},
      {u"", 10, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Spans(CTextLabel::BreakLines(c.text, c.wrap)), c.spans)
        << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
}

TEST(TextBreakTest, ManyLinesAreAllKept) {
  std::u16string text;
  for (int i = 0; i < 30; ++i) text += u"word ";
  // Thirty four-letter words at width 4 give one line each; the number of lines has no cap.
  EXPECT_EQ(CTextLabel::BreakLines(text, 4).size(), 30u);
}

class TextLabelTest : public ObjectTest {
 protected:
  // A font of 224 glyphs 12 pixels high: 'i' and 'l' 4 wide, the rest 10.
  void SetUp() override {
    ObjectTest::SetUp();
    std::vector<FrameDef> glyphs;
    int x = 0;
    // Glyph frames sit side by side. The glyph of code c is frame c - 31, since frames count from
    // 1 and the font starts at code 32.
    for (int code = 32; code < 256; ++code) {
      const int w = code == 'i' || code == 'l' ? 4 : 10;
      glyphs.push_back({RECT{x, 0, x + w, 12}, POINT{0, 0}});
      x += w;
    }
    m_label.SetImage(Image(0x20F001, x, 12));
    m_label.SetFrameTable(Frames(glyphs));
  }
  CTextLabel m_label;
};

TEST_F(TextLabelTest, WidthsHeightAndCentredOffsets) {
  m_label.SetWrapWidth(5);
  m_label.SetText(u"abcde iiiii abc");
  ASSERT_EQ(m_label.GetLines().size(), 3u);
  EXPECT_EQ(m_label.GetLines()[0].width, 50);
  EXPECT_EQ(m_label.GetLines()[1].width, 20);
  EXPECT_EQ(m_label.GetLines()[2].width, 30);
  EXPECT_EQ(m_label.GetTextWidth(), 50u);
  // Lines are 12 high with 2 pixels between them, so three lines take 40.
  EXPECT_EQ(m_label.GetTextHeight(), 14 * 3 - 2);
  // Centred offsets are (50 - 20) / 2 = 15 and (50 - 30) / 2 = 10; right-aligned, the offset is 50
  // - 20 = 30.
  EXPECT_EQ(m_label.GetLines()[1].x, 15);
  EXPECT_EQ(m_label.GetLines()[2].x, 10);
  m_label.SetAlignment(ALIGN_RIGHT);
  EXPECT_EQ(m_label.GetLines()[1].x, 30);
  m_label.SetAlignment(ALIGN_LEFT);
  EXPECT_EQ(m_label.GetLines()[1].x, 0);
}

TEST_F(TextLabelTest, CentringRoundsDown) {
  m_label.SetWrapWidth(5);
  m_label.SetText(u"abcde abcdi");  // 50 and 44 wide
  // "abcdi" is 4 * 10 + 4 = 44 wide, so its offset is (50 - 44) / 2 = 3.
  EXPECT_EQ(m_label.GetLines()[1].x, 3);
}

TEST_F(TextLabelTest, ControlCharactersHaveNoWidthAndAreNotDrawn) {
  m_label.SetText(u"a\tb");
  // The tab adds no width and no draw call, leaving two 10-wide glyphs.
  EXPECT_EQ(m_label.GetTextWidth(), 20u);
  m_label.Draw(&m_pd);
  EXPECT_EQ(m_pd.Draws().size(), 2u);
}

TEST_F(TextLabelTest, EmptyTextDrawsNothingAndKeepsNoLines) {
  m_label.SetText(u"abc def");
  m_label.SetText(u"");
  EXPECT_EQ(m_label.GetTextWidth(), 0u);
  EXPECT_EQ(m_label.GetTextHeight(), 0);
  EXPECT_TRUE(m_label.GetLines().empty());
  m_label.Draw(&m_pd);
  EXPECT_TRUE(m_pd.Calls().empty());
}

TEST_F(TextLabelTest, DrawsEachGlyphRecolouredIntoItsLine) {
  m_label.SetWrapWidth(2);
  m_label.SetText(u"il ab");
  m_label.SetPosition(100, 50);
  m_label.SetColour(0xF800);
  m_label.Draw(&m_pd);
  const auto draws = m_pd.Draws();
  ASSERT_EQ(draws.size(), 4u);
  // Line 1 "il" (8 wide) centred under "ab" (20 wide).
  EXPECT_EQ(R(draws[0].dst), R(106, 50, 110, 62));
  EXPECT_EQ(R(draws[1].dst), R(110, 50, 114, 62));
  // The second line starts 12 + 2 = 14 pixels lower, at y 64.
  EXPECT_EQ(R(draws[2].dst), R(100, 64, 110, 76));
  EXPECT_EQ(R(draws[3].dst), R(110, 64, 120, 76));
  for (const DrawCall& d : draws) {
    // Every glyph is drawn from the font image with flag 0x40 and world 0.
    EXPECT_EQ(d.flags, 0x40u);
    EXPECT_EQ(d.world, 0);
    EXPECT_EQ(d.id, 0x20F001u);
  }
  EXPECT_EQ(R(draws[2].src), R(m_label.m_pFrameTable->GetFrameRect('a' - 31)));
  // SetColour becomes the font image's silhouette colour.
  EXPECT_EQ(m_label.m_pImage->GetSilhouetteColour(), 0xF800);
}

TEST_F(TextLabelTest, HitBoxIsTheTextOrTheFixedBox) {
  m_label.SetText(u"abc");
  m_label.SetPosition(10, 20);
  EXPECT_EQ(m_label.HitTest(10, 20, 0), 1);
  // "abc" covers 30 x 12 pixels from (10, 20), so x 39 and y 31 are the last pixels inside.
  EXPECT_EQ(m_label.HitTest(39, 31, 1), 1);
  EXPECT_EQ(m_label.HitTest(40, 31, 1), 0);
  EXPECT_EQ(m_label.HitTest(39, 32, 1), 0);
  m_label.SetFixedBox(132, 15);
  // The fixed box of 132 x 15 reaches x 141 and y 34. It stays in place after the text is emptied.
  EXPECT_EQ(m_label.HitTest(141, 34, 1), 1);
  m_label.SetText(u"");
  EXPECT_EQ(m_label.HitTest(141, 34, 1), 1);
  m_label.Show(0, 0);
  EXPECT_EQ(m_label.HitTest(10, 20, 1), 0);
}

TEST_F(TextLabelTest, FontColourMarksThePaletteOnlyInPaletteMode) {
  CPalette palette;
  auto* entries = new uint8_t[8]{0x00, 0x00, 0xE0, 0xFF, 0x1F, 0xF8, 0x00, 0xF8};
  palette.SetData(entries, 8, true, true);
  m_label.m_pImage->SetPalette(&palette);
  m_label.SetFontColour(0xFFE0);
  // Outside colour mode 2 the font colour stays 0 and the palette is not marked.
  EXPECT_EQ(m_label.GetFontColour(), 0u);
  EXPECT_FALSE(palette.IsMarkSet());
  m_label.SetColourMode(2);
  m_label.SetFontColour(0xFFE0);
  EXPECT_EQ(m_label.GetFontColour(), 0xFFE0u);
  // The palette is local to this test while m_label lives on in the fixture, so the image must
  // stop pointing at it.
  m_label.m_pImage->SetPalette(nullptr);
}

}  // namespace

namespace {
using namespace objtest;

class HostileFontTest : public ObjectTest {};

TEST_F(HostileFontTest, ExtremeGlyphsNeitherOverflowNorGoNegative) {
  std::vector<FrameDef> glyphs;
  for (int code = 32; code < 256; ++code) {
    // Odd codes get the full range and even codes an inverted one, so plain subtraction and
    // summing of glyph sizes would overflow or go negative.
    glyphs.push_back(code % 2 ? FrameDef{RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {}}
                              : FrameDef{RECT{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, {}});
  }
  CTextLabel label;
  label.SetImage(Image(1, 8, 8));
  label.SetFrameTable(Frames(glyphs));
  label.SetWrapWidth(3);
  label.SetText(u"abc def ghi jkl");
  EXPECT_LE(label.GetTextWidth(), uint32_t(INT32_MAX));
  EXPECT_GE(label.GetTextHeight(), 0);
  label.SetPosition(INT32_MAX, INT32_MAX);
  label.Draw(&m_pd);
  label.HitTest(INT32_MAX, INT32_MAX, 0);
  for (const DrawCall& d : m_pd.Draws()) {
    EXPECT_LE(d.dst.left, d.dst.right);
    EXPECT_LE(d.dst.top, d.dst.bottom);
  }
}

}  // namespace
