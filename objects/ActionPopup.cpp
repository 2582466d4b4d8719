/*
 * A sprite that draws a base frame and three option frames at fixed offsets from its position. It
 * hit-tests the options by moving itself onto each one in turn, and it records the outcome of each
 * pointer event for TakeResult to read. Every method that moves the sprite puts it back at m_ptPos
 * afterwards, so callers see one fixed position.
 */
#include "objects/ActionPopup.h"

#include "graphics/PreDraw.h"
#include "objects/PointerCode.h"

namespace {
// Each option's plain frame (the highlighted one follows it) and its place
// relative to the popup.
struct Option {
  int frame;
  int dx;
  int dy;
};
// Frames 3, 5 and 7 are the highlighted versions, which Draw picks when m_nHover equals the option
// index plus one.
constexpr Option kOptions[3] = {{2, 27, 0}, {4, 16, 27}, {6, 26, 23}};
}  // namespace

CActionPopup::CActionPopup() : CSprite(RES_OBJECT, SUB_ACTIONPOPUP) { Reset(); }

CActionPopup::~CActionPopup() = default;

void CActionPopup::Reset() {
  m_nHover = 0;
  m_nResult = POPUP_NONE;
  Show(0, 0);
  m_bWorldSpace = 0;
}

int CActionPopup::TakeResult(int clear) {
  const int result = m_nResult;
  if (clear) m_nResult = POPUP_NONE;
  return result;
}

int CActionPopup::HitOption(int x, int y) {
  const Point home = m_ptPos;
  m_nHover = 0;
  // Options are tried in the order 1, 2, 3 and the first hit stops the loop, so overlaps go to the
  // lower number.
  for (int k = 0; k < 3 && m_nHover == 0; ++k) {
    SetFrame(kOptions[k].frame);
    SetPosition(home.x + kOptions[k].dx, home.y + kOptions[k].dy);
    if (HitTest(x, y, 0)) m_nHover = k + 1;
  }
  SetPosition(home.x, home.y);
  return m_nHover != 0 ? 1 : 0;
}

int CActionPopup::OnPointer(int code, int x, int y) {
  m_nHover = 0;
  if (!m_bVisible) return 1;
  int result = POPUP_NONE;
  // Lifting the pen on option 2 gives 2, holding it there gives 5, and missing every option gives
  // 0.
  if (HitOption(x, y)) result = IsUpCode(code) ? m_nHover : m_nHover + 3;
  m_nResult = result;
  return 1;
}

int CActionPopup::Update() { return 1; }

int CActionPopup::Draw(CPreDraw* pd) {
  if (!m_bVisible) return 1;
  const Point home = m_ptPos;
  SetFrame(1);
  CSprite::Draw(pd);
  // Option 3 lies under the other two.
  for (int k : {2, 0, 1}) {
    SetFrame(kOptions[k].frame + (m_nHover == k + 1 ? 1 : 0));
    SetPosition(home.x + kOptions[k].dx, home.y + kOptions[k].dy);
    CSprite::Draw(pd);
  }
  SetPosition(home.x, home.y);
  return 1;
}

Point CActionPopup::KeepOnScreen(CPreDraw* pd) {
  if (pd == nullptr) return Point();
  SetFrame(1);
  UpdateRect();
  const RECT r = m_rcBounds;
  const int width = pd->GetWidth();
  const int height = pd->GetHeight();
  Point move;
  // Margins are 17 pixels top and bottom and 5 left and right; bounds whose top is 10 move down by
  // 7.
  if (r.top < 17) {
    move.y = 17 - r.top;
  } else if (r.bottom > height - 17) {
    move.y = height - r.bottom - 17;
  }
  if (r.left < 5) {
    move.x = 5 - r.left;
  } else if (r.right > width - 5) {
    move.x = width - r.right - 5;
  }
  SetPosition(m_ptPos.x + move.x, m_ptPos.y + move.y);
  return move;
}
