/*
 * Lays out and draws a text in a bitmap font whose frames are the characters from the blank
 * upward. Setting the text, alignment or wrap width reruns Layout, which splits the text with
 * BreakLines, measures each line by summing its glyph frame widths and offsets every line against
 * the widest. Draw walks those laid-out lines, placing glyphs left to right and lines one font
 * height plus a gap apart, while HitTest uses a fixed box or the measured size. Without a frame
 * table every width and the font height come out 0.
 */
#include "objects/TextLabel.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/Palette.h"
#include "graphics/PreDraw.h"

namespace {
// Pixels between one line's bottom and the next line's top; the total height counts it only
// between lines, not after the last.
constexpr int kLineGap = 2;
}

CTextLabel::CTextLabel() : CSprite(RES_OBJECT, SUB_TEXTLABEL) { Reset(); }

CTextLabel::~CTextLabel() = default;

// The text itself is kept, but the lines are emptied, so nothing is drawn until the next Layout.
void CTextLabel::Reset() {
  m_bWorldSpace = 0;
  m_nColourMode = 0;
  m_nColour = 0;
  m_nAlign = ALIGN_CENTRE;
  m_nWrap = 40;
  m_nLines = 0;
  m_nWidest = 0;
  m_nTextHeight = 0;
  m_aLines.clear();
  m_nBoxW = 0;
  m_nBoxH = 0;
}

void CTextLabel::SetText(const std::u16string& text) {
  m_strText = text;
  Layout();
}

void CTextLabel::SetAlignment(int align) {
  m_nAlign = align;
  Layout();
}

void CTextLabel::SetWrapWidth(int chars) {
  m_nWrap = chars;
  Layout();
}

// Only colour mode 2 with an image that has a palette takes a font colour; in any other case the
// call is ignored.
void CTextLabel::SetFontColour(uint32_t colour) {
  if (m_nColourMode != 2 || m_pImage == nullptr || m_pImage->GetPalette() == nullptr) return;
  m_pImage->GetPalette()->SetMarkColour(colour);
}

uint32_t CTextLabel::GetFontColour() const {
  if (m_nColourMode != 2 || m_pImage == nullptr || m_pImage->GetPalette() == nullptr) return 0;
  return m_pImage->GetPalette()->GetMarkColour();
}

// Only the low byte counts: 'A' (65) gives frame 34, the blank (32) frame 1, and codes below 32
// frame 0, which is neither drawn nor measured.
int CTextLabel::GlyphFrame(char16_t c) {
  const int code = c & 0xFF;
  return code < 32 ? 0 : code - 31;
}

int CTextLabel::GlyphWidth(char16_t c) const {
  const int frame = GlyphFrame(c);
  if (frame == 0 || m_pFrameTable == nullptr) return 0;
  // Clamped and kept from going negative, so a malformed frame rectangle measures 0 wide.
  const RECT r = m_pFrameTable->GetFrameRect(frame);
  return std::max(Clamp32(int64_t(r.right) - r.left), 0);
}

int CTextLabel::FontHeight() const {
  if (m_pFrameTable == nullptr) return 0;
  // Frame 1, the blank's frame, sets the height of every line.
  const RECT r = m_pFrameTable->GetFrameRect(1);
  return std::max(Clamp32(int64_t(r.bottom) - r.top), 0);
}

std::vector<TextLine> CTextLabel::BreakLines(const std::u16string& text, int wrap) {
  std::vector<TextLine> lines;
  const int len = static_cast<int>(text.size());
  const int width = std::max(wrap, 1);
  int start = 0;
  while (start < len) {
    TextLine line;
    line.first = start;
    if (start + width > len) {
      line.last = len - 1;
      start = len;
    } else {
      // A blank right after a full line breaks the line there; min keeps the search inside the
      // text when the line ends exactly at its end.
      int blank = std::min(start + width, len - 1);
      while (blank >= start && text[blank] != u' ') --blank;
      // A blank at the line's first position gives an empty line, last one below first, measuring
      // 0 wide.
      if (blank >= start) {
        line.last = blank - 1;
        start = blank + 1;
      } else {
        // No blank within reach: the word is cut after exactly `width` characters.
        line.last = start + width - 1;
        start += width;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

int CTextLabel::Layout() {
  m_nWidest = 0;
  m_nTextHeight = 0;
  m_aLines = BreakLines(m_strText, m_nWrap);
  m_nLines = static_cast<int32_t>(m_aLines.size());
  if (m_aLines.empty()) return 1;
  const int lineHeight = Clamp32(int64_t(FontHeight()) + kLineGap);
  for (TextLine& line : m_aLines) {
    int64_t width = 0;
    for (int i = line.first; i <= line.last; ++i) width += GlyphWidth(m_strText[i]);
    line.width = Clamp32(width);
    line.height = lineHeight;
    m_nWidest = std::max(m_nWidest, static_cast<uint32_t>(line.width));
  }
  // For example, font height 10 and 3 lines give 12 * 3 - 2 = 34.
  m_nTextHeight = Clamp32(int64_t(lineHeight) * m_nLines - kLineGap);
  const int widest = static_cast<int>(m_nWidest);
  for (TextLine& line : m_aLines) {
    if (m_nAlign == ALIGN_CENTRE) {
      line.x = (widest - line.width) / 2;
    } else if (m_nAlign == ALIGN_RIGHT) {
      line.x = widest - line.width;
    } else {
      line.x = 0;
    }
  }
  return 1;
}

int CTextLabel::HitTest(int x, int y, int) {
  if (!m_bVisible) return 0;
  // The fixed box is used only when both its sides are nonzero; its right and bottom edges lie
  // outside, like the measured size.
  const bool box = m_nBoxW != 0 && m_nBoxH != 0;
  const int w = box ? m_nBoxW : static_cast<int>(m_nWidest);
  const int h = box ? m_nBoxH : m_nTextHeight;
  return x >= m_ptPos.x && x < int64_t(m_ptPos.x) + w && y >= m_ptPos.y &&
                 y < int64_t(m_ptPos.y) + h
             ? 1
             : 0;
}

int CTextLabel::Draw(CPreDraw* pd) {
  if (!m_bVisible || m_strText.empty() || pd == nullptr || m_pImage == nullptr ||
      m_pFrameTable == nullptr) {
    return 1;
  }
  // Every glyph is drawn with the recolour flag, using m_nColour cut to its low 16 bits.
  m_pImage->SetSilhouetteColour(static_cast<uint16_t>(m_nColour));
  const uint32_t id = m_pImage->GetId();
  const int fontHeight = FontHeight();
  int y = m_ptPos.y;
  for (const TextLine& line : m_aLines) {
    int x = Clamp32(int64_t(m_ptPos.x) + line.x);
    // Each glyph is stretched into a rectangle of its own width and the font height, whatever its
    // frame's height.
    const int bottom = Clamp32(int64_t(y) + fontHeight);
    for (int i = line.first; i <= line.last; ++i) {
      const int frame = GlyphFrame(m_strText[i]);
      if (frame == 0) continue;
      const RECT src = m_pFrameTable->GetFrameRect(frame);
      const int w = GlyphWidth(m_strText[i]);
      const int right = Clamp32(int64_t(x) + w);
      pd->DrawImageRect(id, src, RECT{x, y, right, bottom}, m_bWorldSpace != 0, m_nOpacity,
                        SBF_RECOLOUR);
      x = right;
    }
    // The next line starts one gap below this one, matching Layout's line height.
    y = Clamp32(int64_t(bottom) + kLineGap);
  }
  return 1;
}
