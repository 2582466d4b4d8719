/*
 * Writes and reads saved-game files. SaveToFile checks the snapshot, then writes the header and
 * the blob through an atomic file. LoadFromFile maps the whole file, checks its header against the
 * real size and copies the blob into a new snapshot's data block. The && chain stops at the first
 * failing step, so Commit runs only after every write succeeded.
 */
#include "world/SaveGameFile.h"

#include <cstring>

#include "base/MemMgr.h"
#include "platform/Files.h"
#include "resources/Bytes.h"
#include "resources/MemoryFit.h"
#include "world/SaveState.h"

namespace {

constexpr uint16_t kSaveMagic = 0x0601;

}  // namespace

std::u16string SaveSlotName(int slot) {
  // Two decimal digits are appended: slot 42 gives '4' and '2'.
  if (slot < 0 || slot > 99) return {};
  return u"Pemblet" + std::u16string{char16_t(u'0' + slot / 10), char16_t(u'0' + slot % 10)};
}

bool CSaveGameFile::SaveToFile(const std::u16string& path, CResource* resource) {
  if (resource == nullptr || resource->GetType() != RES_DATA ||
      resource->GetSubtype() != SUB_SAVESTATE) {
    return false;
  }
  const auto& snapshot = static_cast<const CSaveState&>(*resource);
  // The bound keeps 20 plus the blob at most kMaxSaveFileSize, the largest file LoadFromFile
  // accepts.
  if (snapshot.GetData() == nullptr || snapshot.GetDataSize() == 0 ||
      snapshot.GetDataSize() > kMaxSaveFileSize - kSaveFileHeaderSize) {
    return false;
  }
  CAtomicFile file;
  return file.Create(path) && WriteHeader(file, snapshot.GetDataSize()) &&
         WriteData(file, snapshot) && file.Commit();
}

bool CSaveGameFile::WriteHeader(CAtomicFile& file, uint32_t dataSize) {
  uint8_t header[kSaveFileHeaderSize] = {};
  WriteU16(header, kSaveMagic);
  header[2] = 1;
  header[3] = 7;
  WriteU32(header + 8, kSaveFileHeaderSize + dataSize);
  WriteU32(header + 12, kSaveFileHeaderSize);
  // Seeking past the header leaves the write position at offset 20, where WriteData puts the blob.
  return file.Seek(0) && file.Write(header, sizeof header) && file.Seek(kSaveFileHeaderSize);
}

bool CSaveGameFile::WriteData(CAtomicFile& file, const CSaveState& snapshot) {
  return file.Write(snapshot.GetData(), snapshot.GetDataSize());
}

CResource* CSaveGameFile::LoadFromMemory(const uint8_t*, uint32_t, uint8_t, uint32_t) {
  return nullptr;
}

CResource* CSaveGameFile::LoadFromFile(const std::u16string& path) {
  CFileMapping file;
  if (!file.Open(path, CFileMapping::kWhole)) return nullptr;
  const uint8_t* view = file.GetData();
  const size_t realSize = file.GetSize();
  // A file of exactly 20 bytes has no blob and is refused. The upper bound keeps realSize within
  // 32 bits, so comparing it with fileSize is exact.
  if (realSize <= kSaveFileHeaderSize || realSize > kMaxSaveFileSize) return nullptr;
  const uint32_t fileSize = ReadU32(view + 8);
  if (ReadU16(view) != kSaveMagic || view[2] < 1 || view[3] < 3 || view[4] != 0 ||
      fileSize != realSize) {
    return nullptr;
  }
  const uint32_t dataSize = fileSize - kSaveFileHeaderSize;
  const uint32_t offset = ReadU32(view + 12);
  // An offset of 0 means the blob follows the header. The 64-bit sum keeps a large stored offset
  // from wrapping past the check. For example, offset 20, data 100 and size 120 pass.
  const uint64_t start = offset != 0 ? offset : kSaveFileHeaderSize;
  if (start + dataSize > realSize || !MemoryFits(dataSize, MEMCAT_DATA)) return nullptr;
  auto* snapshot = new CSaveState;
  snapshot->MarkChanged();
  void* block = CMemMgr::Alloc(dataSize, MEMCAT_DATA);
  std::memcpy(block, view + start, dataSize);
  // Only the raw block is set here; the fields stay empty until Parse reads them.
  snapshot->SetData(block, dataSize, true, false);
  return snapshot;
}
