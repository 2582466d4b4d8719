/*
 * Implements the base visible object. It keeps a position, anchor, frame and scale, and UpdateRect
 * turns them into the screen rectangle m_rcBounds that drawing and hit tests use. Setters that
 * change geometry (position, frame, frame table, anchor, scale) call UpdateRect, and a position or
 * walk map change first re-reads the scale from the walk map at the feet. Draw rebuilds the
 * rectangle, takes the flag word from BlitFlags and hands the image id to the pre-draw layer. An
 * outline is drawn as four offset silhouettes whose colour PulseColour steps on a timer; image and
 * frame table are borrowed pointers that nothing here frees.
 */
#include "objects/Sprite.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/FrameTable.h"
#include "graphics/PreDraw.h"
#include "objects/WalkMap.h"

namespace {
// Passed through to the drawing layer, which gives them no effect.
constexpr uint32_t kBlitFlag10 = 0x10;
constexpr uint32_t kBlitFlag80 = 0x80;
}  // namespace

CSprite::CSprite() : CSprite(RES_OBJECT, SUB_SPRITE) {}

CSprite::CSprite(uint32_t type, uint32_t subtype) : CResource(type, subtype) { Reset(); }

CSprite::~CSprite() = default;

// Also run by the constructor. The walk point starts at (160, 100) with m_bHasWalkPoint cleared,
// so only SetWalkPoint marks a walk point as set.
void CSprite::Reset() {
  m_fScale = 1.0f;
  m_ptPos = Point(0, 0);
  m_pFrameTable = nullptr;
  m_nFrame = 1;
  m_bWorldSpace = 1;
  m_bVisible = 1;
  m_pImage = nullptr;
  m_ptAnchor = Point(0, 0);
  m_bColourKey = 1;
  m_bFlipX = 0;
  m_bFlipY = 0;
  m_ptWalkPoint = Point(160, 100);
  m_nWalkFacing = 0;
  m_ptTalkPoint = Point(-1, -1);
  m_bPriorityOn = 0;
  m_nPriorityPlanes = 0x01000000;
  m_bDrawFlag10 = 0;
  m_bDrawFlag80 = 0;
  m_bOutline = 0;
  m_bSilhouette = 0;
  m_nOpacity = 50;
  m_nShadeMode = SHADE_NONE;
  m_nShadeLevel = 0;
  m_nLinkFlags = 2;
  m_bPixelHit = 1;
  m_bLocked = 0;
  m_nScaleAxes = 3;
  m_pWalkMap = nullptr;
  m_ptFootOffset = Point(0, 0);
  m_bHasWalkPoint = 0;
  m_bPulseUp = 1;
  m_nPulseMode = 0;
  m_nGroupId = 0;
}

int CSprite::OnPointer(int, int, int) { return 1; }

int CSprite::Update() { return 1; }

void CSprite::Show(int visible, int force) {
  // A locked sprite ignores Show unless force is set, so its visibility stays pinned until Unlock.
  if (m_bLocked && !force) return;
  m_bVisible = visible;
}

void CSprite::SetPosition(int x, int y) {
  // An unchanged position returns before the walk-map scale lookup and the rectangle rebuild; with
  // a walk map, the 100 passed on is replaced by the map's value at the feet.
  if (m_ptPos == Point(x, y)) return;
  m_ptPos = Point(x, y);
  if (m_pWalkMap != nullptr) UpdateScale(100, 0);
  UpdateRect();
}

void CSprite::SetWalkPoint(int x, int y) {
  m_ptWalkPoint = Point(x, y);
  m_bHasWalkPoint = 1;
}

void CSprite::SetFacing(int degrees) { m_nWalkFacing = degrees; }
void CSprite::SetPriorityOn(int on) { m_bPriorityOn = on; }
void CSprite::SetPriorityPlanes(uint32_t bits) { m_nPriorityPlanes = bits; }
void CSprite::SetDrawFlag10(int on) { m_bDrawFlag10 = on; }
void CSprite::SetDrawFlag80(int on) { m_bDrawFlag80 = on; }
// Out-of-range values are pinned: 150 becomes 100 and -5 becomes 0.
void CSprite::SetOpacity(int percent) { m_nOpacity = std::clamp(percent, 0, 100); }
void CSprite::SetShadeMode(int mode) { m_nShadeMode = mode; }
void CSprite::SetLinkFlags(uint32_t bits) { m_nLinkFlags = bits; }
void CSprite::Unlock() { m_bLocked = 0; }
void CSprite::Lock() { m_bLocked = 1; }
int CSprite::IsLocked() { return m_bLocked; }

void CSprite::SetWalkMap(CWalkMap* map) {
  m_pWalkMap = map;
  // With a null map the given 100 is used, so clearing the map resets the scale to 1.0; with a map
  // the scale under the feet is read at once.
  UpdateScale(100, 0);
}

CWalkMap* CSprite::GetWalkMap() { return m_pWalkMap; }
void CSprite::SetFootOffset(int dx, int dy) { m_ptFootOffset = Point(dx, dy); }
Point CSprite::GetFootOffset() { return m_ptFootOffset; }
void CSprite::SetTalkPoint(int x, int y) { m_ptTalkPoint = Point(x, y); }

void CSprite::SetImage(CBitmap* image) {
  m_pImage = image;
  // The sprite's colour-key switch is pushed onto each new image, so keying follows the sprite.
  if (image != nullptr) image->SetKeyed(m_bColourKey);
}

void CSprite::SetColourKey(int on) {
  m_bColourKey = on;
  if (m_pImage != nullptr) m_pImage->SetKeyed(on);
}

void CSprite::SetFrameTable(CFrameTable* table) {
  if (table == m_pFrameTable) return;
  m_pFrameTable = table;
  UpdateRect();
}

void CSprite::SetFrame(int frame) {
  if (frame == m_nFrame) return;
  m_nFrame = frame;
  UpdateRect();
}

void CSprite::SetAnchor(int x, int y) {
  if (m_ptAnchor == Point(x, y)) return;
  m_ptAnchor = Point(x, y);
  UpdateRect();
}

Size CSprite::GetSize(int scaled) const {
  Size size;
  if (m_pFrameTable != nullptr) {
    const RECT r = m_pFrameTable->GetFrameRect(m_nFrame);
    // The edges are subtracted in 64 bits so the difference cannot overflow before Clamp32 narrows
    // it; with neither a frame table nor an image the size stays 0 by 0.
    size = Size(Clamp32(int64_t(r.right) - r.left), Clamp32(int64_t(r.bottom) - r.top));
  } else if (m_pImage != nullptr) {
    size = Size(static_cast<int32_t>(m_pImage->GetWidth()),
                static_cast<int32_t>(m_pImage->GetHeight()));
  }
  return scaled ? ScaleSize(size.cx, size.cy) : size;
}

Size CSprite::ScaleSize(int w, int h) const {
  Size size(w, h);
  // Bit 0 of m_nScaleAxes scales the width and bit 1 the height; the default 3 scales both, so 40
  // by 30 at scale 0.5 gives 20 by 15.
  if (m_nScaleAxes & 1) size.cx = RoundHalfAway(static_cast<float>(w) * m_fScale);
  if (m_nScaleAxes & 2) size.cy = RoundHalfAway(static_cast<float>(h) * m_fScale);
  return size;
}

void CSprite::UpdateRect() {
  // The atomic frame is read once, so the check and the offset lookup use the same frame.
  const int frame = m_nFrame;
  if (frame == 0 || m_pImage == nullptr) return;
  int64_t ox = m_ptAnchor.x;
  int64_t oy = m_ptAnchor.y;
  // Without a frame table the anchor itself is the shift. With one, the shift is the frame offset
  // minus the anchor, and a horizontal flip mirrors x about the unscaled width: offset (4, 2) with
  // anchor (10, 20) gives (-6, -18).
  if (m_pFrameTable != nullptr) {
    const POINT offset = m_pFrameTable->GetFrameOffset(frame);
    oy = int64_t(offset.y) - m_ptAnchor.y;
    if (m_bFlipX) {
      ox = int64_t(m_ptAnchor.x) - GetSize(0).cx - offset.x;
    } else {
      ox = int64_t(offset.x) - m_ptAnchor.x;
    }
  }
  // The shift is scaled like the size, then added to the position: at scale 1, position (100, 50),
  // shift (-6, -18) and a 30 by 40 frame give left 94, top 32, right 124, bottom 72.
  const Size shift = ScaleSize(Clamp32(ox), Clamp32(oy));
  const Size size = GetSize(1);
  m_rcBounds.left = Clamp32(int64_t(m_ptPos.x) + shift.cx);
  m_rcBounds.top = Clamp32(int64_t(m_ptPos.y) + shift.cy);
  m_rcBounds.right = Clamp32(int64_t(m_rcBounds.left) + size.cx);
  m_rcBounds.bottom = Clamp32(int64_t(m_rcBounds.top) + size.cy);
}

void CSprite::UpdateScale(float percent, int fixed) {
  // A walk map overrides the given percent unless fixed is set; the value at the feet (position
  // plus foot offset) maps linearly, so a value of 0 gives 7 percent, a scale of 0.07.
  if (m_pWalkMap != nullptr && !fixed) {
    const int v =
        m_pWalkMap->GetScaleValue(m_ptPos.x + m_ptFootOffset.x, m_ptPos.y + m_ptFootOffset.y);
    percent = 7.0f + 0.8828125f * static_cast<float>(v);
  }
  const float scale = percent * 0.01f;
  // An unchanged scale returns before UpdateRect, so repeated calls cost only the lookup.
  if (scale == m_fScale) return;
  m_fScale = scale;
  UpdateRect();
}

bool CSprite::SourceRect(RECT& src) const {
  if (m_pImage == nullptr || m_nFrame == 0) return false;
  if (m_pFrameTable != nullptr) {
    if (m_pFrameTable->GetFrameCount() == 0) return false;
    src = m_pFrameTable->GetFrameRect(m_nFrame);
  } else {
    src = RECT{0, 0, static_cast<int32_t>(m_pImage->GetWidth()),
               static_cast<int32_t>(m_pImage->GetHeight())};
  }
  // A zero-width or inverted rectangle counts as nothing to draw, as does a frame table with no
  // frames.
  return src.right > src.left && src.bottom > src.top;
}

// Dereferences m_pImage for the shade modes; Draw calls it only after SourceRect has found an
// image.
uint32_t CSprite::BlitFlags() {
  uint32_t flags = 0;
  if (m_bFlipX) flags |= SBF_MIRROR_H;
  if (m_bFlipY) flags |= SBF_MIRROR_V;
  // The priority plane bits join the flags only while priority is on.
  if (m_bPriorityOn) flags |= m_nPriorityPlanes;
  if (m_bDrawFlag10) flags |= kBlitFlag10;
  if (m_bDrawFlag80) flags |= kBlitFlag80;
  switch (m_nShadeMode) {
    case SHADE_DARKEN:
      m_pImage->SetShadeLevel(m_nShadeLevel);
      flags |= SBF_DARKEN;
      break;
    case SHADE_LIGHTEN:
      m_pImage->SetShadeLevel(m_nShadeLevel);
      flags |= SBF_LIGHTEN;
      break;
    case SHADE_DEPTH:
      if (m_pWalkMap != nullptr) {
        const int d = m_pWalkMap->GetDepth(m_ptPos.x, m_ptPos.y);
        // Depths 63 and 64 leave the image unshaded. Below, darkening falls as depth rises: d = 0
        // gives level 100 and d = 31 gives 100 minus 49.2 rounded, 51. Above, lightening rises: d
        // = 127 gives level 100.
        if (d < 63) {
          m_pImage->SetShadeLevel(100 - RoundHalfAway(d * (1.0f / 63) * 100));
          flags |= SBF_DARKEN;
        } else if (d > 64) {
          m_pImage->SetShadeLevel(RoundHalfAway((d - 64) * (1.0f / 63) * 100));
          flags |= SBF_LIGHTEN;
        }
      }
      break;
    default: break;
  }
  if (m_bSilhouette) flags |= SBF_SILHOUETTE;
  return flags;
}

int CSprite::Draw(CPreDraw* pd) {
  RECT src;
  // An invisible sprite, a null pre-draw target or an empty frame draws nothing but still reports
  // 1.
  if (!m_bVisible || pd == nullptr || !SourceRect(src)) return 1;
  // Rebuilt here because SetImage does not rebuild, and UpdateRect does nothing while there is no
  // image.
  UpdateRect();
  const uint32_t flags = BlitFlags();
  const uint32_t id = m_pImage->GetId();
  // The outline is four silhouette copies one pixel off diagonally, issued before the main image;
  // PulseColour runs first so they take the current pulse colour.
  if (m_bOutline) {
    PulseColour();
    const RECT& b = m_rcBounds;
    const POINT corners[4] = {{b.left + 1, b.top + 1},
                              {b.left - 1, b.top + 1},
                              {b.left + 1, b.top - 1},
                              {b.left - 1, b.top - 1}};
    for (const POINT& p : corners) {
      pd->DrawImagePart(id, src, p, m_bWorldSpace != 0, m_nOpacity, flags | SBF_SILHOUETTE);
    }
  }
  pd->DrawImageRect(id, src, m_rcBounds, m_bWorldSpace != 0, m_nOpacity, flags);
  return 1;
}

int CSprite::HitTest(int x, int y, int exact) {
  RECT src;
  if (!m_bVisible || !SourceRect(src)) return 0;
  const RECT& b = m_rcBounds;
  const bool inside = b.left <= x && x < b.right && b.top <= y && y < b.bottom;
  // Without exact testing, or with pixel hits off, the bounding rectangle decides; its right and
  // bottom edges are exclusive.
  if (!exact || !m_bPixelHit || !inside) return inside ? 1 : 0;
  // A scale of zero, below zero or NaN cannot be inverted, so it counts as a miss.
  if (!(m_fScale > 0)) return 0;
  const float s = 1.0f / m_fScale;
  // The offset into the rectangle is divided by the scale to reach source pixels, then mirrored
  // when flipped: left 100, x = 110 and scale 0.5 give dx = 20, so a frame starting at 64 tests
  // pixel 84, or 128 - 1 - 20 = 107 when mirrored with right edge 128.
  const int dx = RoundHalfAway(static_cast<double>(static_cast<float>(int64_t(x) - b.left) * s));
  const int dy = RoundHalfAway(static_cast<double>(static_cast<float>(int64_t(y) - b.top) * s));
  int px;
  int py;
  if (m_pFrameTable != nullptr) {
    const RECT f = m_pFrameTable->GetFrameRect(m_nFrame);
    px = Clamp32(m_bFlipX ? int64_t(f.right) - 1 - dx : int64_t(f.left) + dx);
    py = Clamp32(m_bFlipY ? int64_t(f.bottom) - 1 - dy : int64_t(f.top) + dy);
  } else {
    const int w = static_cast<int>(m_pImage->GetWidth());
    const int h = static_cast<int>(m_pImage->GetHeight());
    px = m_bFlipX ? w - 1 - dx : dx;
    py = m_bFlipY ? h - 1 - dy : dy;
  }
  return m_pImage->IsOpaque(px, py) ? 1 : 0;
}

void CSprite::RestartPulse() { m_tmPulse.Start(20); }

namespace {
// One channel step of the outline pulse toward its limit or back to its base.
uint32_t StepUp(uint32_t v, uint32_t step, uint32_t max) { return std::min(v + step, max); }
// Steps down while that stays at or above base, else lands on base: 5 with step 2 and base 4 goes
// to 4, and a value already below base stays.
uint32_t StepDown(uint32_t v, uint32_t step, uint32_t base) {
  return v >= base + step ? v - step : std::min(v, base);
}

// Per colour channel: bit position, mask and upper limit, step size, and the level at which an
// upward pulse turns.
struct Channels {
  uint32_t shift[3];
  uint32_t max[3];
  uint32_t step[3];
  uint32_t turn[3];
};

constexpr Channels kRgb565 = {{11, 5, 0}, {31, 63, 31}, {1, 2, 1}, {30, 61, 30}};
constexpr Channels kRgb555 = {{10, 5, 0}, {31, 31, 31}, {1, 1, 1}, {30, 30, 30}};
}  // namespace

int CSprite::PulseColour() {
  // Nothing happens until the pulse timer runs out; each pass restarts it, so the colour changes
  // at most once per timer period.
  if (m_pImage == nullptr || !m_tmPulse.IsExpired(1)) return 1;
  // Mode 2 steps RGB 565 channels and mode 1 RGB 555; any other mode leaves the colour as it is
  // but still sends it to the image.
  if (m_nPulseMode == 1 || m_nPulseMode == 2) {
    const Channels& ch = m_nPulseMode == 2 ? kRgb565 : kRgb555;
    uint32_t colour = 0;
    bool turn = true;
    for (int i = 0; i < 3; ++i) {
      const uint32_t c = (m_nPulseColour >> ch.shift[i]) & ch.max[i];
      const uint32_t b = (m_nPulseBase >> ch.shift[i]) & ch.max[i];
      uint32_t next;
      if (m_bPulseUp) {
        // Upward, the pulse turns only when every channel was at its turn level before this step:
        // a 565 colour with red 30, green 61 and blue 30 steps to the top and flips to downward.
        turn = turn && c >= ch.turn[i];
        next = StepUp(c, ch.step[i], ch.max[i]);
      } else {
        next = StepDown(c, ch.step[i], b);
        // Downward, it turns once every channel has reached the base colour's value.
        turn = turn && next == b;
      }
      colour |= next << ch.shift[i];
    }
    m_nPulseColour = colour;
    if (turn) m_bPulseUp = !m_bPulseUp;
  }
  m_pImage->SetSilhouetteColour(static_cast<uint16_t>(m_nPulseColour));
  RestartPulse();
  return 1;
}
