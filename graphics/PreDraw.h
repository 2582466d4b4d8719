#pragma once
// The drawing layer between the game objects and the screen: images
// registered by identifier with a reference count and prepared for the
// screen's rotation, draws clipped by the viewport, the dirty rectangles of
// the frame and the background repaint under them, presenting, a device
// context for text, the priority mask and the save-game thumbnail.
//
// One display lock (recursive) guards all of it: every operation takes it,
// and a caller that must not be interleaved with the busy cursor's thread
// (a frame's draws and present) holds it across the sequence with
// CDisplayLock.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "graphics/SpriteBlit.h"
#include "platform/Gdi.h"
#include "platform/Types.h"

class CBitmap;
class CScreen;
class CViewport;

// The flag word of every image draw.
enum SpriteBlitFlags : uint32_t {
  SBF_MIRROR_V = 0x4,
  SBF_MIRROR_H = 0x8,
  SBF_SILHOUETTE = 0x20,
  SBF_RECOLOUR = 0x40,
  SBF_DARKEN = 0x100,
  SBF_LIGHTEN = 0x200,
  SBF_PLANES = 0x3F000000,  // priority planes 0-5
};

// Registration flags.
enum : uint32_t { IMAGE_TEMPORARY = 2 };

// The shared colour key of every keyed image.
constexpr uint16_t kColourKey = 0xF81F;

struct ImageEntry {
  CBitmap* m_pImage = nullptr;  // owned by the archive that decoded it
  int m_refCount = 0;
  uint32_t m_flags = 0;  // every registration's flags ORed together
  // The row spans of a keyed 16-bit image under the shared key, found at
  // registration for fast keyed copies.
  std::vector<RowSpan> m_spans;
};

// Exists while drawing is possible; nothing else of it is used.
class CBlitContext {
 public:
  explicit CBlitContext(uint16_t key) : m_key(key) {}
  virtual ~CBlitContext() = default;
  uint16_t GetKey() const { return m_key; }

 private:
  uint16_t m_key;
};

class CPreDraw {
 public:
  explicit CPreDraw(CScreen* screen);
  virtual ~CPreDraw();
  CPreDraw(const CPreDraw&) = delete;
  CPreDraw& operator=(const CPreDraw&) = delete;

  bool Create();
  int Destroy();
  void SetViewport(CViewport* viewport);
  virtual CViewport* GetViewport() const;
  void SetTransparency(int value);
  virtual int GetWidth() const;
  virtual int GetHeight() const;
  CScreen* GetScreen() const { return m_pScreen; }

  // Registry.
  virtual bool RegisterImage(CBitmap* bitmap, uint32_t flags, bool freeSource);
  virtual bool ReleaseImage(uint32_t id, bool all);
  virtual int ReleaseAllImages();
  virtual int PurgeImages();
  // The entry of an identifier, or null. The entry stays valid until the
  // identifier is released.
  virtual const ImageEntry* FindImage(uint32_t id) const;

  // Drawing; an identifier that is not registered draws nothing.
  virtual int DrawImageRect(uint32_t id, const RECT& src, const RECT& dst, bool worldAnchored,
                            int opacity, uint32_t flags);
  virtual int DrawImagePart(uint32_t id, const RECT& src, POINT point, bool worldAnchored,
                            int opacity, uint32_t flags);
  virtual int DrawBackground(uint32_t id, bool dirtyOnly);
  virtual int Clear(uint16_t colour, bool dirtyOnly);
  virtual int Present();
  // With a rectangle appends it; with null empties the list and marks the
  // whole screen.
  virtual void AddDirtyRect(const RECT* rect);
  // Forgets the dirty rectangles without repainting under them.
  void ClearDirtyRects();
  virtual int SetPriorityMask(CBitmap* mask);
  std::vector<RECT> GetDirtyRects() const;

  // Text: a device context on a copy of the back buffer, written back by
  // ReleaseDC.
  HDC GetDC();
  void ReleaseDC();

  // The save-game thumbnail: the whole screen scaled into width x height.
  bool TakeScreenshot(int width, int height);
  CBitmap* GetScreenshot() const;

  // The display lock.
  void Lock() const { m_lock.lock(); }
  void Unlock() const { m_lock.unlock(); }

 protected:
  void PushDirtyRect(const RECT& rect);
  void BlitImage(const ImageEntry& entry, const RECT& src, const RECT& dst, bool markDirty,
                 uint32_t flags);

 private:
  CScreen* DrawingScreen() const;

  int m_height = 0;
  int m_width = 0;
  HDC m_hDC = nullptr;
  std::map<uint32_t, std::unique_ptr<ImageEntry>> m_images;
  std::vector<RECT> m_dirty;
  CViewport* m_pViewport = nullptr;
  CScreen* m_pScreen = nullptr;
  std::unique_ptr<CBlitContext> m_pBlitContext;
  std::unique_ptr<CBitmap> m_pScreenshot;
  int m_transparency = 0;
  mutable std::recursive_mutex m_lock;
};

// Holds the display lock for a scope.
class CDisplayLock {
 public:
  explicit CDisplayLock(const CPreDraw* display) : m_pDisplay(display) {
    if (m_pDisplay != nullptr) m_pDisplay->Lock();
  }
  ~CDisplayLock() {
    if (m_pDisplay != nullptr) m_pDisplay->Unlock();
  }
  CDisplayLock(const CDisplayLock&) = delete;
  CDisplayLock& operator=(const CDisplayLock&) = delete;

 private:
  const CPreDraw* m_pDisplay;
};
