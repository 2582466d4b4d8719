#pragma once
// The sprite blitters: one family that copies a physical source rectangle of
// a prepared image into a 16-bit target, with an optional colour key, 8-bit
// palette source, priority mask, 16.16 scaling, mirroring, and a write rule
// (copy, fill the shape with one colour, or recolour the marker pixels).
#include <cstdint>
#include <vector>

#include "platform/Types.h"

// Flip bits as the blitters read them.
enum : uint32_t { BLIT_FLIP_V = 0x1, BLIT_FLIP_H = 0x2 };

// The colour that recolouring draws replace.
constexpr uint16_t kMarkerColour = 0xFFE0;

enum class BlitWrite { kCopy, kFill, kRecolour };

struct BlitMask {
  const uint8_t* pixels = nullptr;
  int width = 0;  // physical size; reads outside count as not hidden
  int height = 0;
  int pitch = 0;
  POINT origin;        // the mask pixel under the destination's first pixel
  uint8_t layers = 0;  // a pixel is hidden where mask byte & layers != 0
};

// Where a row of a keyed 16-bit image holds anything but the key: every
// other pixel lies in [first, last); solid: no key pixel lies inside.
struct RowSpan {
  int first = 0;
  int last = 0;
  bool solid = false;
};

// The spans of every row of a 16-bit image, found once so that keyed
// copies skip the empty ends of rows and copy solid rows whole.
std::vector<RowSpan> FindRowSpans(const uint8_t* pixels, int width, int height, int pitch,
                                  uint16_t key);

// Whether span copies use the processor's wide vectors where it has them
// (the default); tests switch them off to check the baseline code. Returns
// the previous setting.
bool UseWideVectors(bool on);

struct SpriteBlitArgs {
  uint8_t* dst = nullptr;  // 16-bit target
  int dstPitch = 0;
  RECT dstRect;                  // physical; only its top-left corner for 1:1 draws
  const uint8_t* src = nullptr;  // 16-bit pixels, or 8-bit palette indices
  int srcPitch = 0;
  RECT srcRect;  // physical, inside the source
  uint32_t flips = 0;
  int32_t key = -1;  // -1: no colour key
  const uint16_t* palette = nullptr;
  uint16_t colour = 0;  // fill or replacement colour
  BlitMask mask;
  // Optional, for keyed 16-bit sources: one span per source row, found
  // with the same key.
  const RowSpan* spans = nullptr;
};

struct SpriteBlitKind {
  bool palette = false;
  bool keyed = false;
  bool masked = false;
  bool scaled = false;
  BlitWrite write = BlitWrite::kCopy;
};

using SpriteBlitFn = void (*)(const SpriteBlitArgs&);

// The member of the family for one combination.
SpriteBlitFn SelectSpriteBlit(const SpriteBlitKind& kind);

inline void SpriteBlit(const SpriteBlitKind& kind, const SpriteBlitArgs& args) {
  SelectSpriteBlit(kind)(args);
}
