// What the talk controller puts on the screen: its labels, where a text box
// stands, the caption at the pen, the subtitle of a line in the text's
// colour, the choice list and how a row is picked.
#include "dialogue/Talker.h"
#include "graphics/PreDraw.h"
#include "graphics/Viewport.h"
#include "objects/Actor.h"
#include "objects/TextLabel.h"
#include "world/Scene.h"

namespace {

constexpr uint32_t kCaptionColour = 0xFFF4;
constexpr uint32_t kHighlightColour = 0xFA08;
// Wrap widths in characters.
constexpr int kCaptionWrap = 45;
constexpr int kSubtitleWrap = 40;
constexpr int kChoiceWrap = 45;
// A text box keeps this far from the screen's edges; choice rows stand this
// far apart.
constexpr int kMargin = 5;
constexpr int kRowGap = 5;
// The caption's anchor from the pen, and from the action popup.
constexpr POINT kPenOffset{-3, -13};
constexpr POINT kPopupOffset{2, -42};
// Where a speaker's subtitle goes when nothing better is known.
constexpr POINT kDefaultAnchor{320, 240};
// Pen event types.
constexpr uint32_t kPenDown = 1;
constexpr uint32_t kPenMove = 2;
constexpr uint32_t kPenUp = 3;

// Packs the colour as RGB565: the top five bits of red, six of green and five of blue. For
// example, red 255, green 0, blue 0 gives 0xF800.
uint32_t Rgb565(const CColour& colour) {
  return ((uint32_t(colour.red) & 0xF8) << 8) | ((uint32_t(colour.green) & 0xFC) << 3) |
         (uint32_t(colour.blue) >> 3);
}

void CopyFont(CTextLabel& label, const CTextLabel& font, int wrap) {
  label.SetImage(font.m_pImage);
  label.SetFrameTable(font.m_pFrameTable);
  label.SetWrapWidth(wrap);
  label.SetColourMode(font.GetColourMode());
  label.SetFontColour(font.GetFontColour());
  // Placed in screen coordinates.
  label.m_bWorldSpace = 0;
}

}  // namespace

// Without a template the labels keep whatever font they had. The caption, subtitle and every
// choice label must already exist, because each one is dereferenced.
void CTalker::PrepareLabels() {
  if (m_pLabelTemplate == nullptr) return;
  CopyFont(*m_pCaption, *m_pLabelTemplate, kCaptionWrap);
  CopyFont(*m_pSubtitle, *m_pLabelTemplate, kSubtitleWrap);
  for (auto& label : m_pChoices) {
    CopyFont(*label, *m_pLabelTemplate, kChoiceWrap);
    label->SetAlignment(ALIGN_LEFT);
  }
}

// The anchor is the bottom centre of the box in world coordinates. The result is the box's
// top-left corner on the screen, pulled back inside the margin. For example, with w 100 and an
// anchor x of 30 at scroll 0, left is -20 and is clamped to 5. With h 20 on a 480-high screen, a
// bottom of 478 passes 475, so top becomes 455.
POINT CTalker::PlaceTextBox(CPreDraw* predraw, POINT anchor, int w, int h) const {
  const CViewport* viewport = predraw != nullptr ? predraw->GetViewport() : nullptr;
  const int sx = viewport != nullptr ? viewport->GetScrollX() : 0;
  const int sy = viewport != nullptr ? viewport->GetScrollY() : 0;
  const int screenW = predraw != nullptr ? predraw->GetWidth() : 0;
  const int screenH = predraw != nullptr ? predraw->GetHeight() : 0;
  int left = anchor.x - w / 2 - sx;
  int bottom = anchor.y - sy;
  int top = bottom - h;
  // Only one vertical clamp applies. A box taller than the screen keeps its top at the margin.
  if (top < kMargin) {
    top = kMargin;
  } else if (bottom > screenH - kMargin) {
    top = screenH - kMargin - h;
  }
  if (left < kMargin) {
    left = kMargin;
  } else if (left + w > screenW - kMargin) {
    left = screenW - kMargin - w;
  }
  return POINT{left, top};
}

void CTalker::DrawCaption(CPreDraw* predraw, POINT anchor) {
  CTextLabel& label = *m_pCaption;
  const POINT at = PlaceTextBox(predraw, anchor, int(label.GetTextWidth()), label.GetTextHeight());
  label.SetPosition(at.x, at.y);
  label.SetColour(kCaptionColour);
  label.Draw(predraw);
}

void CTalker::DrawSubtitle(CPreDraw* predraw, POINT anchor) {
  CTextLabel& label = *m_pSubtitle;
  const POINT at = PlaceTextBox(predraw, anchor, int(label.GetTextWidth()), label.GetTextHeight());
  label.SetPosition(at.x, at.y);
  label.SetColour(Rgb565(m_response.colour));
  label.Draw(predraw);
}

void CTalker::DrawLineSubtitle(CPreDraw* predraw, bool atPosition) {
  // A line that waits for the room's hook shows nothing yet.
  if (m_bSubtitles == 0 || m_state == TS_WAITING_FOR_ROOM) return;
  POINT anchor = m_ptText;
  if (!atPosition) GetSpeakerAnchor(anchor);
  DrawSubtitle(predraw, anchor);
}

void CTalker::DrawCaptionAtPointer(CPreDraw* predraw) {
  POINT anchor{m_ptPointer.x + kPenOffset.x, m_ptPointer.y + kPenOffset.y};
  POINT popup{0, 0};
  // When the scene reports an action popup, the caption is anchored to the popup instead of the
  // pen.
  if (m_pScene != nullptr && m_pScene->GetActionPopupPosition(popup)) {
    anchor = POINT{popup.x + kPopupOffset.x, popup.y + kPopupOffset.y};
  }
  // Only x gets the camera added. PlaceTextBox then subtracts the viewport's scroll on both axes.
  if (m_pScene != nullptr) anchor.x += m_pScene->GetCamera().x;
  DrawCaption(predraw, anchor);
}

// Rows stack upward from the bottom-left corner, with the last row lowest. For example, with a
// bottom of 400, rows 20 high and three rows, the tops are 380, 355 and 330.
int CTalker::DrawChoices(CPreDraw* predraw, POINT bottomLeft, int highlighted) {
  // Rows beyond the number of labels are not drawn.
  const int rows = std::min<int>(m_response.lineCount, kChoiceLabels);
  int top = bottomLeft.y;
  for (int row = rows - 1; row >= 0; --row) {
    CTextLabel& label = *m_pChoices[row];
    top -= label.GetTextHeight();
    if (row != rows - 1) top -= kRowGap;
    label.SetPosition(bottomLeft.x, top);
    label.SetColour(row == highlighted ? kHighlightColour : kCaptionColour);
    label.Draw(predraw);
  }
  return 1;
}

// Returns 1 only when the pen is lifted over a row. That row becomes the current line and the
// subtitle's text. A pen down or move over a row only reports it for highlighting and returns 0.
// The first row hit wins; with no hit, or any other event, row stays -1.
int CTalker::HitTestChoices(int& row) {
  row = -1;
  const int rows = std::min<int>(m_response.lineCount, kChoiceLabels);
  for (int i = 0; i < rows; ++i) {
    if (m_pChoices[i]->HitTest(m_ptPointer.x, m_ptPointer.y, 0) == 0) continue;
    if (m_pointerEvent == kPenDown || m_pointerEvent == kPenMove) {
      row = i;
      return 0;
    }
    if (m_pointerEvent == kPenUp) {
      row = i;
      m_pSubtitle->SetText(m_response.lines[i].text);
      m_response.currentLine = uint8_t(i);
      return 1;
    }
  }
  return 0;
}

// The result is also written through out, and falls back to the screen-centre default whenever the
// scene or the speaker is missing.
POINT CTalker::GetSpeakerAnchor(POINT& out) const {
  out = kDefaultAnchor;
  if (m_pScene == nullptr) return out;
  const CTalkLine& line = m_response.lines[m_response.currentLine];
  if (line.directiveKind == TALK_CHARACTER || line.directiveKind == TALK_CHARACTER_HOOKED) {
    const auto* speaker =
        dynamic_cast<const CSprite*>(m_pScene->FindRoomObject(line.directiveValue));
    if (speaker == nullptr) return out;
    // A talk point of (-1, -1) counts as unset, and the speaker's position is used instead.
    const bool hasTalkPoint = speaker->m_ptTalkPoint.x != -1 || speaker->m_ptTalkPoint.y != -1;
    out = hasTalkPoint ? POINT{speaker->m_ptTalkPoint.x, speaker->m_ptTalkPoint.y}
                       : POINT{speaker->m_ptPos.x, speaker->m_ptPos.y};
    return out;
  }
  // Lines that are not a character's are anchored above the hero's head: his position raised by
  // the height of the sprite he currently shows, or of the hero himself when he shows none.
  const CActor* hero = m_pScene->GetHero();
  if (hero == nullptr) return out;
  const CSprite* body = hero->GetCurrentSprite();
  if (body == nullptr) body = hero;
  const RECT bounds = body->GetRect();
  out = POINT{hero->m_ptPos.x, hero->m_ptPos.y - (bounds.bottom - bounds.top)};
  return out;
}
