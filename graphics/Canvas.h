#pragma once
// The drawing context: takes rectangles in logical coordinates of its target
// surface, turns them into the target's physical layout by the rotation, and
// runs the blitters. Images arrive already turned (prepared); the canvas
// does not clip them: callers pass rectangles inside image and target.
#include <array>
#include <cstdint>

#include "graphics/Rotation.h"
#include "graphics/SpriteBlit.h"

class CPixelBuffer;
class CRasterOp;
class CSurface;

// Canvas flags.
enum : uint32_t {
  CANVAS_FLIP_V = 0x1,  // rows read bottom-up
  CANVAS_FLIP_H = 0x2,  // rows read right to left
  CANVAS_RECOLOUR = 0x10,
  CANVAS_DARKEN = 0x100,
  CANVAS_LIGHTEN = 0x200,
  CANVAS_PALETTE = 0x1000,
  CANVAS_LAYERS = 0x3F000000,
};

class CCanvas {
 public:
  CCanvas();
  ~CCanvas();
  CCanvas(const CCanvas&) = delete;
  CCanvas& operator=(const CCanvas&) = delete;

  void Attach(CSurface* target, int rotation);
  CSurface* SetTarget(CSurface* surface);
  CSurface* GetTarget() const { return m_pTarget; }
  int GetRotation() const { return m_rotation; }
  const RECT& GetClip() const { return m_clip; }

  // Palettes hold at most 256 entries; with the darken or lighten flag the
  // current palette is a shaded copy by the shade level.
  void SetPalette(const uint16_t* entries, uint32_t byteSize, int32_t key, uint32_t flags);
  const uint16_t* GetPalette() const { return m_pPalette; }
  void SetShadeLevel(int level);
  int GetShadeLevel() const { return m_shadeLevel; }
  // The 8-bit priority mask (physical layout) with its unturned size.
  void SetPriorityMask(const CPixelBuffer* mask, int width, int height);

  void Clear(uint16_t colour);
  void FillRect(const RECT& rect, uint16_t colour);
  // image: a prepared buffer; width and height: its unturned size; src: a
  // rectangle of the image; dst: where src goes (its top-left corner for
  // unscaled draws); key -1: no colour key.
  // spans: optional, the row spans of a keyed 16-bit image for this key
  // (unscaled draws).
  void DrawImage(const CPixelBuffer* image, int width, int height, const RECT* src, const RECT* dst,
                 int32_t key, uint32_t flags, const RowSpan* spans = nullptr);
  void DrawImageMasked(const CPixelBuffer* image, int width, int height, const RECT* src,
                       const RECT* dst, POINT maskOrigin, int32_t key, uint32_t flags,
                       const RowSpan* spans = nullptr);
  void DrawImageScaled(const CPixelBuffer* image, int width, int height, const RECT* src,
                       const RECT* dst, int32_t key, uint32_t flags);
  void DrawImageScaledMasked(const CPixelBuffer* image, int width, int height, const RECT* src,
                             const RECT* dst, POINT maskOrigin, int32_t key, uint32_t flags);
  void DrawSilhouette(const CPixelBuffer* image, int width, int height, const RECT* src,
                      const RECT* dst, uint16_t colour, int32_t key, uint32_t flags);
  // Stretches src of a surface (all of it when null) into dst of the target.
  void DrawStretched(const RECT* dst, CSurface* source, const RECT* src);

  RECT RotateRect(const RECT& rect) const;
  POINT RotatePoint(POINT point) const;

 private:
  struct Draw;
  void Run(const Draw& draw);
  void BuildShadedPalette(const uint16_t* entries, uint32_t byteSize, int32_t key, uint32_t flags);
  CPixelBuffer* TargetBuffer() const;

  int m_rotation = -1;
  CSurface* m_pTarget = nullptr;
  RECT m_clip;
  CRasterOp* m_pRasterOp;
  const CPixelBuffer* m_pMask = nullptr;
  int m_maskWidth = 0;
  int m_maskHeight = 0;
  const uint16_t* m_pPalette = nullptr;
  uint16_t* m_pOwnPalette;
  int m_shadeLevel = 0;
  // What the shaded palette in m_pOwnPalette was made from: the sprites of
  // one palette drawn one after another shade it once.
  struct ShadedFrom {
    bool valid = false;
    std::array<uint16_t, 256> entries;
    uint32_t byteSize = 0;
    int32_t key = -1;
    bool darken = false;
    int level = 0;
  };
  ShadedFrom m_shadedFrom;
};
