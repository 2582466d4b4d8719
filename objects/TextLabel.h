#pragma once
// A text in a bitmap font: each character is a frame of the font image (frame
// n holds the character n + 31). The text is broken into lines at blanks
// after a number of characters and the lines are aligned on the widest one.
#include <string>
#include <vector>

#include "objects/Sprite.h"

enum TextAlign : int32_t {
  ALIGN_CENTRE = 0,
  ALIGN_LEFT = 1,
  ALIGN_RIGHT = 2,
};

// One laid-out line: character indices (inclusive), its size and its x
// offset from the label's position.
struct TextLine {
  int32_t first = 0;
  int32_t last = -1;
  int32_t width = 0;
  int32_t height = 0;
  int32_t x = 0;
};

class CTextLabel : public CSprite {
 public:
  CTextLabel();
  ~CTextLabel() override;

  int HitTest(int x, int y, int exact) override;
  int Draw(CPreDraw* pd) override;

  void Reset();
  void SetText(const std::u16string& text);
  std::u16string GetText() const { return m_strText; }
  void SetAlignment(int align);
  void SetWrapWidth(int chars);
  void SetColourMode(int mode) { m_nColourMode = mode; }
  int GetColourMode() const { return m_nColourMode; }
  void SetColour(uint32_t colour) { m_nColour = colour; }
  void SetFontColour(uint32_t colour);
  uint32_t GetFontColour() const;
  uint32_t GetTextWidth() const { return m_nWidest; }
  int GetTextHeight() const { return m_nTextHeight; }
  void SetFixedBox(int w, int h) {
    m_nBoxW = w;
    m_nBoxH = h;
  }
  int Layout();
  const std::vector<TextLine>& GetLines() const { return m_aLines; }

  // Breaks a text into lines of at most `wrap` characters at blanks; the
  // blank at a break belongs to no line, and a word longer than the width is
  // broken at the width.
  static std::vector<TextLine> BreakLines(const std::u16string& text, int wrap);

  int32_t m_nColourMode = 0;
  uint32_t m_nColour = 0;
  int32_t m_nAlign = ALIGN_CENTRE;
  int32_t m_nWrap = 40;
  std::u16string m_strText;
  int32_t m_nLines = 0;
  uint32_t m_nWidest = 0;
  int32_t m_nTextHeight = 0;
  std::vector<TextLine> m_aLines;
  int32_t m_nBoxW = 0;
  int32_t m_nBoxH = 0;

 private:
  // The glyph frame of a character; 0 for codes below the blank.
  static int GlyphFrame(char16_t c);
  int GlyphWidth(char16_t c) const;
  int FontHeight() const;
};
