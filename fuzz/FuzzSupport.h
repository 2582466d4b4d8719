#pragma once
// What every fuzz target needs: the memory image set up once, large enough
// that any size a part may declare (within the input's own limits) fits;
// and, for readers that open a file, a file that holds the input.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/Text.h"
#include "base/MemMgr.h"

namespace fuzz {

inline void InitMemory() {
  static CMemMgr owner(nullptr);
  static const bool ready = CMemMgr::Init(32u << 20, 32u << 20, 0, 0, 32u << 20, 32u << 20);
  if (!ready) __builtin_trap();
}

// A file of the fuzzer's own for the input, removed when the fuzzer ends.
class InputFile {
 public:
  explicit InputFile(const char* name)
      : m_name("/tmp/pemblet-fuzz-" + std::string(name) + "-" + std::to_string(getpid())),
        m_path(Utf8ToWide(m_name)) {}
  ~InputFile() { std::remove(m_name.c_str()); }
  // False when the input cannot be written. Plainly, without the flush to
  // disk that the game's own writes make: the file lives for one run.
  bool Write(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(m_name.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
  }
  const std::u16string& Path() const { return m_path; }

 private:
  std::string m_name;
  std::u16string m_path;
};

}  // namespace fuzz
