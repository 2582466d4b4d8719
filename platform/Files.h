#pragma once
// Files and folders. Paths are UTF-16 with '/' separators; names are
// case-sensitive.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The full path of the program file. PEMBLET_HOME=DIR makes it DIR/PembletPDA,
// so that Resources and SaveGame are looked up in DIR.
std::u16string GetModuleFileName();

struct FindData {
  std::u16string name;  // file name without folder
  uint64_t size = 0;
};
// Lists the regular files matching "folder/prefix*suffix" (one '*' in the
// last component). An empty result means no match or no folder.
std::vector<FindData> FindFiles(const std::u16string& pattern);

// Creates one folder; true when it exists afterwards.
bool CreateDirectory(const std::u16string& path);

// A read-only memory mapping of a whole file. Empty files and missing files
// fail to open.
class CFileMapping {
 public:
  CFileMapping() = default;
  ~CFileMapping();
  CFileMapping(const CFileMapping&) = delete;
  CFileMapping& operator=(const CFileMapping&) = delete;

  bool Open(const std::u16string& path);
  void Close();
  bool IsOpen() const { return m_pData != nullptr; }
  const uint8_t* GetData() const { return m_pData; }
  size_t GetSize() const { return m_size; }

 private:
  const uint8_t* m_pData = nullptr;
  size_t m_size = 0;
};

// Writes a whole file through a temporary one, so a failed write leaves the
// old file as it was.
bool WriteWholeFile(const std::u16string& path, const void* data, size_t size);
