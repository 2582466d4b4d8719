#pragma once
// MP3 parts: no header, the whole part is the encoded stream. Effects and
// speech-category sounds are copied into the sound category; a music stream
// is played straight from the mapped music archive.
#include "resources/ResourceLoader.h"

class CMp3Loader : public CResourceLoader {
 public:
  // A copy of the part; a compressed part is refused (MP3 parts are always
  // stored).
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
  // A sound resource that borrows the stored bytes of a music stream; they
  // must stay mapped for the resource's whole life.
  CResource* BorrowFromMemory(const uint8_t* data, uint32_t size) override;
};

// Adds the loader to the list for the three sound entry kinds.
void AddMp3Loader(CResourceLoaderList& loaders);
