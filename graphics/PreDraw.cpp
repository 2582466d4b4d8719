/*
 * Images are registered into an identifier map of reference-counted entries after Prepare turns
 * them for the screen's rotation. Draws look an entry up, clip it through the viewport and hand it
 * to BlitImage, which picks one screen draw call. Each draw adds its destination to the dirty
 * list, and DrawBackground or Clear later repaints that list and empties it. Create must run
 * before registration, since it makes the blit context and takes the screen size. Every public
 * operation takes the recursive lock, so nested calls such as FindImage inside DrawImageRect do
 * not block.
 */
#include "graphics/PreDraw.h"

#include <cstring>

#include "base/MemMgr.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/ImageClip.h"
#include "graphics/Palette.h"
#include "graphics/RectCover.h"
#include "graphics/Screen.h"
#include "graphics/Surface.h"
#include "graphics/Viewport.h"

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// These are the subtypes whose key colour is replaced by the shared key at registration.
bool KeyedSubtype(uint32_t subtype) {
  return subtype == SUB_IMAGE || subtype == SUB_SPRITE_IMAGE || subtype == SUB_ANIM_IMAGE ||
         subtype == SUB_CURSOR_IMAGE || subtype == SUB_FONT_IMAGE;
}

std::vector<RowSpan> SpansOf(const CBitmap& bitmap) {
  const CPixelBuffer* prepared = bitmap.GetPrepared();
  // Only a prepared 16-bit image keyed with the shared key gets spans; any other image gets none,
  // and BlitImage then draws it without spans.
  if (prepared == nullptr || bitmap.GetBitsPerPixel() != 16 ||
      bitmap.GetKeyColour() != kColourKey) {
    return {};
  }
  return FindRowSpans(prepared->GetPixels(), int(prepared->GetWidth()), int(prepared->GetHeight()),
                      int(prepared->GetPitch()), kColourKey);
}

uint32_t CanvasFlagsOf(uint32_t flags) {
  // Plane bits pass through at the same positions, and each other draw flag maps to its canvas
  // flag.
  uint32_t canvas = flags & SBF_PLANES;
  if ((flags & SBF_MIRROR_V) != 0) canvas |= CANVAS_FLIP_V;
  if ((flags & SBF_MIRROR_H) != 0) canvas |= CANVAS_FLIP_H;
  if ((flags & SBF_DARKEN) != 0) canvas |= CANVAS_DARKEN;
  if ((flags & SBF_LIGHTEN) != 0) canvas |= CANVAS_LIGHTEN;
  if ((flags & SBF_RECOLOUR) != 0) canvas |= CANVAS_RECOLOUR;
  return canvas;
}

}  // namespace

CPreDraw::CPreDraw(CScreen* screen) : m_pScreen(screen) {}

CScreen* CPreDraw::DrawingScreen() const {
  // A frame buffer that is drawn into directly is fetched anew for each
  // frame before the first draw.
  if (m_pScreen != nullptr) m_pScreen->BeginDraw();
  return m_pScreen;
}

CPreDraw::~CPreDraw() = default;

bool CPreDraw::Create() {
  Guard guard(m_lock);
  if (m_pScreen == nullptr) return false;
  // RegisterImage checks for the blit context, so images register only between Create and Destroy.
  m_pBlitContext = std::make_unique<CBlitContext>(kColourKey);
  m_width = m_pScreen->GetWidth();
  m_height = m_pScreen->GetHeight();
  // Null marks the whole screen dirty, so the first frame repaints everything.
  AddDirtyRect(nullptr);
  return true;
}

int CPreDraw::Destroy() {
  Guard guard(m_lock);
  // Registered images stay; only the screenshot and the blit context go.
  m_pScreenshot.reset();
  m_pBlitContext.reset();
  return 1;
}

void CPreDraw::SetViewport(CViewport* viewport) {
  Guard guard(m_lock);
  m_pViewport = viewport;
}

CViewport* CPreDraw::GetViewport() const { return m_pViewport; }

void CPreDraw::SetTransparency(int value) { m_transparency = value; }

int CPreDraw::GetWidth() const { return m_width; }

int CPreDraw::GetHeight() const { return m_height; }

bool CPreDraw::RegisterImage(CBitmap* bitmap, uint32_t flags, bool freeSource) {
  Guard guard(m_lock);
  if (m_pBlitContext == nullptr || bitmap == nullptr || bitmap->GetType() != RES_IMAGE ||
      m_pScreen == nullptr) {
    return false;
  }
  const uint32_t subtype = bitmap->GetSubtype();
  // Walkmap images count as registered but get no entry, so drawing their identifier draws
  // nothing.
  if (subtype == SUB_WALKMAP_IMAGE) return true;
  if (KeyedSubtype(subtype)) {
    bitmap->SetKeyColour(m_pBlitContext->GetKey());
    bitmap->MarkChanged();
  } else if (subtype != SUB_BACKGROUND) {
    return false;
  }
  // Prepared before the registry changes, so that a failure leaves an
  // existing entry as it was.
  if (!bitmap->Prepare(m_pScreen->GetRotation(), freeSource, false)) return false;
  // operator[] creates an empty slot on first use, and later registrations of the same identifier
  // reuse it, OR in their flags and add one reference.
  std::unique_ptr<ImageEntry>& entry = m_images[bitmap->GetId()];
  if (entry == nullptr) entry = std::make_unique<ImageEntry>();
  entry->m_flags |= flags;
  entry->m_pImage = bitmap;
  // Found again on every registration: the same bitmap may have been given
  // new pixels (the thumbnail is captured into one bitmap again and again).
  entry->m_spans = SpansOf(*bitmap);
  ++entry->m_refCount;
  return true;
}

bool CPreDraw::ReleaseImage(uint32_t id, bool all) {
  Guard guard(m_lock);
  if (all) {
    ReleaseAllImages();
    return true;
  }
  const auto it = m_images.find(id);
  if (it == m_images.end()) return false;
  // The entry goes when its count reaches 0; with all set, every entry goes whatever its count.
  if (--it->second->m_refCount <= 0) m_images.erase(it);
  return true;
}

int CPreDraw::ReleaseAllImages() {
  Guard guard(m_lock);
  m_images.clear();
  return 1;
}

int CPreDraw::PurgeImages() {
  Guard guard(m_lock);
  // Removes the entries whose combined flags include IMAGE_TEMPORARY, whatever their reference
  // counts.
  std::erase_if(m_images,
                [](const auto& item) { return (item.second->m_flags & IMAGE_TEMPORARY) != 0; });
  return 1;
}

const ImageEntry* CPreDraw::FindImage(uint32_t id) const {
  Guard guard(m_lock);
  const auto it = m_images.find(id);
  return it != m_images.end() ? it->second.get() : nullptr;
}

int CPreDraw::DrawImageRect(uint32_t id, const RECT& src, const RECT& dst, bool worldAnchored, int,
                            uint32_t flags) {
  Guard guard(m_lock);
  const ImageEntry* entry = FindImage(id);
  if (entry == nullptr || m_pViewport == nullptr) return 1;
  RECT s = src, d = dst;
  // When Clip answers false, nothing is drawn and no dirty rectangle is added.
  if (!m_pViewport->Clip(s, d, worldAnchored, flags)) return 1;
  BlitImage(*entry, s, d, true, flags);
  return 1;
}

int CPreDraw::DrawImagePart(uint32_t id, const RECT& src, POINT point, bool worldAnchored,
                            int opacity, uint32_t flags) {
  // The destination has the source's size and starts at point: src {10, 20, 42, 52} at (100, 50)
  // gives {100, 50, 132, 82}.
  const RECT dst{point.x, point.y, point.x + RectWidth(src), point.y + RectHeight(src)};
  return DrawImageRect(id, src, dst, worldAnchored, opacity, flags);
}

void CPreDraw::BlitImage(const ImageEntry& entry, const RECT& src, const RECT& dst, bool markDirty,
                         uint32_t flags) {
  // The area is marked before any check, so it is repainted even when this draw ends early.
  if (markDirty) PushDirtyRect(dst);
  CBitmap* image = entry.m_pImage;
  const CPixelBuffer* prepared = image != nullptr ? image->GetPrepared() : nullptr;
  CScreen* screen = prepared != nullptr ? DrawingScreen() : nullptr;
  if (screen == nullptr) return;
  const int width = int(image->GetWidth()), height = int(image->GetHeight());
  RECT s = src, d = dst;
  if (!ClipSourceToImage(s, d, width, height, flags)) return;
  uint32_t canvasFlags = CanvasFlagsOf(flags);
  if ((flags & (SBF_DARKEN | SBF_LIGHTEN)) != 0) screen->SetShadeLevel(image->GetShadeLevel());
  // An unkeyed image passes -1 as its key, which lies outside every 16-bit colour.
  const int32_t key = image->IsKeyed() ? int32_t(image->GetKeyColour() & 0xFFFF) : -1;
  const CPalette* palette = image->GetPalette();
  const bool eightBit = image->GetBitsPerPixel() == 8;
  if (eightBit) {
    // Indices mean nothing without their colours.
    if (palette == nullptr || palette->GetData() == nullptr) return;
    screen->SetPalette(static_cast<const uint16_t*>(palette->GetData()), palette->GetDataSize(),
                       int32_t(image->GetKeyColour() & 0xFFFF), canvasFlags);
    canvasFlags |= CANVAS_PALETTE;
  }
  const bool masked = (flags & SBF_PLANES) != 0;
  POINT maskOrigin{};
  if (masked && m_pViewport != nullptr) {
    // The mask is addressed in world coordinates: the destination corner plus the viewport scroll.
    maskOrigin = POINT{d.left + m_pViewport->GetScrollX(), d.top + m_pViewport->GetScrollY()};
  }
  if ((flags & (SBF_SILHOUETTE | SBF_RECOLOUR)) != 0) {
    FitSourceToDestination(s, d, flags);
    screen->DrawSilhouette(prepared, width, height, &s, &d, image->GetSilhouetteColour(), key,
                           canvasFlags);
  } else if (RectWidth(s) == RectWidth(d) && RectHeight(s) == RectHeight(d)) {
    // Spans come one per prepared row and were found for the shared key, so they are used only
    // when both still hold.
    const bool withSpans = key == kColourKey && entry.m_spans.size() == prepared->GetHeight();
    const RowSpan* spans = withSpans ? entry.m_spans.data() : nullptr;
    if (masked) {
      screen->DrawImageMasked(prepared, width, height, &s, &d, maskOrigin, key, canvasFlags, spans);
    } else {
      screen->DrawImage(prepared, width, height, &s, &d, key, canvasFlags, spans);
    }
  } else if (masked) {
    screen->DrawImageScaledMasked(prepared, width, height, &s, &d, maskOrigin, key, canvasFlags);
  } else {
    screen->DrawImageScaled(prepared, width, height, &s, &d, key, canvasFlags);
  }
}

void CPreDraw::PushDirtyRect(const RECT& rect) {
  RECT r = rect;
  r.left -= r.left % 2;
  r.right += r.right % 2;
  m_dirty.push_back(r);
}

void CPreDraw::AddDirtyRect(const RECT* rect) {
  Guard guard(m_lock);
  if (rect != nullptr) {
    PushDirtyRect(*rect);
    return;
  }
  m_dirty.clear();
  m_dirty.push_back(RECT{0, 0, m_width, m_height});
}

void CPreDraw::ClearDirtyRects() {
  Guard guard(m_lock);
  m_dirty.clear();
}

std::vector<RECT> CPreDraw::GetDirtyRects() const {
  Guard guard(m_lock);
  return m_dirty;
}

int CPreDraw::DrawBackground(uint32_t id, bool dirtyOnly) {
  Guard guard(m_lock);
  const ImageEntry* entry = FindImage(id);
  if (entry == nullptr || entry->m_pImage == nullptr || m_pViewport == nullptr) return 1;
  const CBitmap& image = *entry->m_pImage;
  RECT src{0, 0, int32_t(image.GetWidth()), int32_t(image.GetHeight())};
  RECT dst = src;
  if (!m_pViewport->Clip(src, dst, true, 0)) return 1;
  if (dirtyOnly) {
    if (m_dirty.empty()) return 1;
    // Sprites overlap: their rectangles' union is repainted, each pixel once,
    // in pieces along the back buffer's rows.
    const int rotation = m_pScreen->GetRotation();
    const bool turned = rotation == 1 || rotation == 3;
    for (const RECT& d : DisjointCover(m_dirty, RECT{0, 0, m_width, m_height}, turned)) {
      // Each screen piece maps back to the image by the clipped source's offset: with src starting
      // at (320, 0), piece {10, 10, 50, 40} reads {330, 10, 370, 40}.
      const RECT s{d.left + src.left, d.top + src.top, d.right + src.left, d.bottom + src.top};
      // False, because these pieces are being repainted rather than newly dirtied.
      BlitImage(*entry, s, d, false, 0);
    }
  } else {
    BlitImage(*entry, src, dst, false, 0);
  }
  // The list empties only after a repaint; a missing entry or an empty clip leaves it for the next
  // call.
  m_dirty.clear();
  return 1;
}

int CPreDraw::Clear(uint16_t colour, bool dirtyOnly) {
  Guard guard(m_lock);
  if (CScreen* screen = DrawingScreen()) {
    if (dirtyOnly) {
      // Overlapping rectangles are filled more than once.
      for (const RECT& dirty : m_dirty) screen->FillRect(dirty, colour);
    } else {
      screen->Clear(colour);
    }
  }
  // The list is emptied even without a screen.
  m_dirty.clear();
  return 1;
}

int CPreDraw::Present() {
  Guard guard(m_lock);
  if (m_pScreen != nullptr) m_pScreen->Present(nullptr);
  return 1;
}

int CPreDraw::SetPriorityMask(CBitmap* mask) {
  Guard guard(m_lock);
  if (m_pScreen == nullptr) return 0;
  const CPixelBuffer* buffer = mask != nullptr ? mask->GetPrepared() : nullptr;
  // Anything but a prepared 8-bit bitmap removes the mask from the screen.
  if (buffer == nullptr || mask->GetBitsPerPixel() != 8) {
    m_pScreen->SetPriorityMask(nullptr, 0, 0);
  } else {
    m_pScreen->SetPriorityMask(buffer, int(mask->GetWidth()), int(mask->GetHeight()));
  }
  return 0;
}

HDC CPreDraw::GetDC() {
  Guard guard(m_lock);
  // Only one context exists at a time: a second call returns the cached one until ReleaseDC.
  if (m_pScreen == nullptr || m_hDC != nullptr) return m_hDC;
  m_hDC = m_pScreen->GetBackSurface()->GetDC(false);
  return m_hDC;
}

void CPreDraw::ReleaseDC() {
  Guard guard(m_lock);
  if (m_pScreen == nullptr || m_hDC == nullptr) return;
  m_pScreen->GetBackSurface()->ReleaseDC(m_hDC);
  m_hDC = nullptr;
}

bool CPreDraw::TakeScreenshot(int width, int height) {
  Guard guard(m_lock);
  if (m_pScreenshot == nullptr) {
    m_pScreenshot = std::make_unique<CBitmap>();
    // The bitmap is made on the first call even when the arguments are then rejected, so
    // GetScreenshot returns non-null after any call.
    m_pScreenshot->SetSubtype(SUB_IMAGE);
  }
  if (m_pScreen == nullptr || width <= 0 || height <= 0) return false;
  // Old pixels are freed before Create, so each shot gets storage of its own size.
  m_pScreenshot->FreePixels();
  if (!m_pScreenshot->Create(uint32_t(width), uint32_t(height), 16, -1, MEMCAT_GFX)) return false;
  std::unique_ptr<CSurface> temp(m_pScreen->CreateSurface(width, height));
  if (temp == nullptr) return false;
  CSurface* back = m_pScreen->GetBackSurface();
  // Making the temporary surface the target lets the back surface be drawn stretched into it; the
  // previous target is then restored.
  CSurface* previous = m_pScreen->SetTarget(temp.get());
  const RECT all{0, 0, width, height};
  m_pScreen->DrawStretched(&all, back, nullptr);
  m_pScreen->SetTarget(previous);
  SurfaceLock lock;
  if (temp->Lock(lock, false, nullptr)) {
    uint8_t* raw = m_pScreenshot->GetRawPixels();
    const uint32_t stride = m_pScreenshot->GetStride();
    // Each row copies width × 2 bytes, the 16-bit row without either side's padding, from the
    // lock's pitch to the bitmap's stride.
    for (int y = 0; y < height && lock.pixels != nullptr && raw != nullptr; ++y) {
      std::memcpy(raw + size_t(y) * stride, lock.pixels + ptrdiff_t(y) * lock.pitch,
                  size_t(width) * 2);
    }
    temp->Unlock(true);
  }
  // The result is true once the bitmap and surface exist; a failed lock leaves the bitmap's pixels
  // as Create left them.
  return true;
}

CBitmap* CPreDraw::GetScreenshot() const {
  Guard guard(m_lock);
  return m_pScreenshot.get();
}
