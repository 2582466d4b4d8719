#pragma once
// What the archive manager asks of the resource that an image entry decodes
// to: its stored depth, the palette among the entry's further parts, the
// screen rotation it is meant for, and the copy prepared for that rotation.
// The image class of graphics/ implements it.
#include <cstdint>

class CResource;

class CEntryImage {
 public:
  virtual uint8_t GetBitsPerPixel() const = 0;
  // The palette part (subtype SUB_PALETTE) of the entry; not owned.
  virtual void AttachPalette(CResource* palette) = 0;
  virtual void SetTargetRotation(int rotation) = 0;
  virtual bool Prepare(int rotation, bool freeSource, bool expand8) = 0;

 protected:
  ~CEntryImage() = default;
};
