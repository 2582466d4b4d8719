/*
 * Turns MP3 parts into sound resources, either by copying the bytes into a new block or by
 * pointing at the caller's bytes. It registers one loader for all three sound kinds.
 */
#include "sound/Mp3Loader.h"

#include <algorithm>

#include "base/MemMgr.h"
#include "resources/MemoryFit.h"
#include "sound/SoundResource.h"

namespace {
constexpr uint32_t kMp3FormatFlags = 1;
}

CResource* CMp3Loader::LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                                      uint32_t) {
  // Null data, a compressed flag of 1, or a size that does not fit the sound category gives null,
  // and no resource is made.
  if (data == nullptr || compressed == 1 || !MemoryFits(size, MEMCAT_SOUND)) return nullptr;
  auto* sound = new CSoundResource;
  sound->Alloc(size);
  sound->SetFormat(SOUND_FORMAT_MP3);
  sound->SetFormatFlags(kMp3FormatFlags);
  std::copy(data, data + size, static_cast<uint8_t*>(sound->GetData()));
  return sound;
}

CResource* CMp3Loader::BorrowFromMemory(const uint8_t* data, uint32_t size) {
  auto* sound = new CSoundResource;
  // The sound system only reads the stream; the mapping itself is read-only.
  sound->SetData(const_cast<uint8_t*>(data), size, false, false);
  sound->SetFormat(SOUND_FORMAT_MP3);
  sound->SetFormatFlags(kMp3FormatFlags);
  return sound;
}

void AddMp3Loader(CResourceLoaderList& loaders) {
  loaders.Add(new CMp3Loader, MRF_EFFECT | MRF_SPEECH | MRF_MUSIC);
}
