// The container reader on a container file: header checks, deciphering and
// the digest. The input is written to a file because the reader maps one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Secrets.h"
#include "platform/Text.h"
#include "resources/FileProtect.h"

namespace {

// The file the input is written to, removed when the fuzzer ends.
struct InputFile {
  std::string name = "/tmp/pemblet-fuzz-container-" + std::to_string(getpid());
  std::u16string path = Utf8ToWide(name);
  ~InputFile() { std::remove(name.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitMemory();
  static InputFile file;
  if (!WriteWholeFile(file.path, data, size)) return 0;
  TextArchiveKey key;
  if (!GetTextArchiveKey(key)) return 0;
  CFileProtect container;
  uint32_t length = 0;
  uint8_t* plain =
      container.LoadDecrypted(&length, file.path, reinterpret_cast<uint8_t*>(key.keyText), key.iv);
  ClearTextArchiveKey(key);
  if (plain != nullptr) CMemMgr::Free(plain);
  return 0;
}
