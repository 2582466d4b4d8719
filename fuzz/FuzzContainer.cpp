// The container reader on a container file: header checks, deciphering and
// the digest. The input is written to a file because the reader maps one.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/Secrets.h"
#include "resources/FileProtect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitMemory();
  static fuzz::InputFile file("container");
  if (!file.Write(data, size)) return 0;
  TextArchiveKey key;
  if (!GetTextArchiveKey(key)) return 0;
  CFileProtect container;
  uint32_t length = 0;
  uint8_t* plain = container.LoadDecrypted(&length, file.Path(),
                                           reinterpret_cast<uint8_t*>(key.keyText), key.iv);
  ClearTextArchiveKey(key);
  if (plain != nullptr) CMemMgr::Free(plain);
  return 0;
}
