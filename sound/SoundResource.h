#pragma once
// The decoded form of an MP3 part of an archive: a sound resource whose data
// block holds the encoded stream unaltered. The archive manager sets its
// subtype (effect, speech-category sound or music) from the entry's kind,
// and the sound system files and plays it by its identifier.
#include <cstdint>

#include "resources/Resource.h"

// Format code of every sound the game makes.
constexpr uint32_t SOUND_FORMAT_MP3 = 2;

class CSoundResource : public CResource {
 public:
  CSoundResource() : CResource(RES_SOUND, 0) {}

  // Gives the resource an owned block of size bytes in the sound category of
  // the memory manager (running out is fatal there, so this returns 1).
  bool Alloc(uint32_t size);

  void SetFormat(uint32_t code) { m_format = code; }
  void SetFormatFlags(uint32_t flags) { m_formatFlags = flags; }
  uint32_t GetFormat() const { return m_format; }
  uint32_t GetFormatFlags() const { return m_formatFlags; }

 private:
  uint32_t m_format = 0;
  uint32_t m_formatFlags = 0;
};
