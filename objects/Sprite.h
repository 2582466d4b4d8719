#pragma once
// The base of every visible game object: a borrowed image and frame table,
// a position with an anchor and a scale, drawing switches, and what the scene
// and the talk controller read off an object. Its virtual operations are the
// vocabulary of the room scripts; their order is kept by every subclass.
#include <atomic>
#include <cstdint>

#include "objects/Point.h"
#include "platform/Types.h"
#include "resources/Resource.h"
#include "resources/Timer.h"

class CBitmap;
class CFrameTable;
class CPreDraw;
class CWalkMap;

// Shade modes of a sprite.
enum ShadeMode : int32_t {
  SHADE_NONE = 0,
  SHADE_DARKEN = 1,
  SHADE_LIGHTEN = 2,
  SHADE_DEPTH = 3,
};

class CSprite : public CResource {
 public:
  CSprite();
  CSprite(uint32_t type, uint32_t subtype);
  ~CSprite() override;

  // Slots 2 to 24 (slot 0 is the destructor, slot 1 SetLayer).
  virtual int OnPointer(int code, int x, int y);
  virtual int Update();
  virtual int HitTest(int x, int y, int exact);
  virtual void Show(int visible, int force);
  virtual void SetPosition(int x, int y);
  virtual int Draw(CPreDraw* pd);
  virtual void SetWalkPoint(int x, int y);
  virtual void SetFacing(int degrees);
  virtual void SetPriorityOn(int on);
  virtual void SetPriorityPlanes(uint32_t bits);
  virtual void SetDrawFlag10(int on);
  virtual void SetDrawFlag80(int on);
  virtual void SetOpacity(int percent);
  virtual void SetShadeMode(int mode);
  virtual void SetLinkFlags(uint32_t bits);
  virtual void Unlock();
  virtual void Lock();
  virtual int IsLocked();
  virtual void SetWalkMap(CWalkMap* map);
  virtual CWalkMap* GetWalkMap();
  virtual void SetFootOffset(int dx, int dy);
  virtual Point GetFootOffset();
  virtual void SetTalkPoint(int x, int y);

  void Reset();
  void SetImage(CBitmap* image);
  void SetColourKey(int on);
  void SetFrameTable(CFrameTable* table);
  void SetFrame(int frame);
  void SetAnchor(int x, int y);
  void SetSilhouette(int on) { m_bSilhouette = on; }
  void SetScaleAxes(uint32_t bits) { m_nScaleAxes = bits; }
  // Width and height of the current frame (or the image), scaled on request.
  Size GetSize(int scaled) const;
  Size ScaleSize(int w, int h) const;
  void UpdateRect();
  void UpdateScale(float percent, int fixed);
  RECT GetRect() const { return m_rcBounds; }
  int HasWalkPoint() const { return m_bHasWalkPoint; }
  void SetPulseMode(int mode) { m_nPulseMode = mode; }
  int GetPulseMode() const { return m_nPulseMode; }
  void RestartPulse();
  int PulseColour();
  // The source rectangle of the current frame; false when there is nothing
  // to draw (no image, frame 0, or an empty frame).
  bool SourceRect(RECT& src) const;

  float m_fScale = 1.0f;
  Point m_ptPos;
  CFrameTable* m_pFrameTable = nullptr;
  // Polled by room scripts while the main thread writes them.
  std::atomic<int32_t> m_nFrame{1};
  int32_t m_bWorldSpace = 1;
  std::atomic<int32_t> m_bVisible{1};
  CBitmap* m_pImage = nullptr;
  RECT m_rcBounds;
  Point m_ptAnchor;
  int32_t m_bColourKey = 1;
  int32_t m_bFlipX = 0;
  int32_t m_bFlipY = 0;
  Point m_ptWalkPoint;
  int32_t m_nWalkFacing = 0;
  Point m_ptTalkPoint;
  int32_t m_bPriorityOn = 0;
  uint32_t m_nPriorityPlanes = 0x01000000;
  int32_t m_bDrawFlag10 = 0;
  int32_t m_bDrawFlag80 = 0;
  int32_t m_bOutline = 0;
  int32_t m_bSilhouette = 0;
  int32_t m_nOpacity = 50;
  int32_t m_nShadeMode = SHADE_NONE;
  int32_t m_nShadeLevel = 0;
  uint32_t m_nLinkFlags = 2;
  int32_t m_bPixelHit = 1;
  std::atomic<int32_t> m_bLocked{0};
  uint32_t m_nScaleAxes = 3;
  CWalkMap* m_pWalkMap = nullptr;
  Point m_ptFootOffset;
  int32_t m_bHasWalkPoint = 0;
  uint32_t m_nPulseBase = 0;
  uint32_t m_nPulseColour = 0;
  int32_t m_bPulseUp = 1;
  CTimer m_tmPulse;
  int32_t m_nPulseMode = 0;

 protected:
  // The flag word of a draw, with the image's shade level set for it.
  uint32_t BlitFlags();
};
