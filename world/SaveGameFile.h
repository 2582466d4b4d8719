#pragma once
// The saved-game file codec: a 20-byte header and the snapshot's blob.
//
// Header (little-endian): magic 0x0601 (2); version bytes written 1 and 7,
// read as at least 1 and at least 3 (1 + 1); a byte that must be 0 (1); three
// reserved bytes; the file size, 20 + blob size (4); the data offset, 20, where
// the blob starts (0 means right after the header) (4); two zero words.
//
// A saved game is outside input: a file whose header does not describe the
// file exactly is refused. Saving goes through a temporary file that is
// flushed to disk and renamed over the slot, so a failed save leaves the old
// one as it was.
#include <cstdint>
#include <string>

#include "resources/ResourceLoader.h"

class CAtomicFile;
class CSaveState;

constexpr uint32_t kSaveFileHeaderSize = 20;
// No saved game comes near this; a header that claims more is damaged.
constexpr uint32_t kMaxSaveFileSize = 8u << 20;

// The file name of slot 0 to 99 without its extension, "Pemblet00" to
// "Pemblet99" (empty for any other number), and the extension.
std::u16string SaveSlotName(int slot);
inline constexpr char16_t kSaveFileExtension[] = u".gam";

class CSaveGameFile : public CResourceLoader {
 public:
  // Writes the snapshot's data block behind the header; only a snapshot
  // (type 4, subtype 19) with a data block. True once the slot holds it.
  bool SaveToFile(const std::u16string& path, CResource* resource) override;
  // A saved game cannot be decoded from memory: always null.
  CResource* LoadFromMemory(const uint8_t* data, uint32_t size, uint8_t compressed,
                            uint32_t memCategory) override;
  // A new snapshot holding the file's blob (the caller owns it), or null for
  // a missing, unreadable or damaged file.
  CResource* LoadFromFile(const std::u16string& path) override;

 private:
  static bool WriteHeader(CAtomicFile& file, uint32_t dataSize);
  static bool WriteData(CAtomicFile& file, const CSaveState& snapshot);
};
