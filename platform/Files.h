#pragma once
// Files and folders. Paths are UTF-16 with '/' separators; names are
// case-sensitive.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Removes what atomic writes (CAtomicFile) to files matching `pattern` left
// behind when their program was killed: temporary files of processes that no
// longer run. Meant for the program holding the folder's lock, at start-up.
void RemoveWriteLeftovers(const std::u16string& pattern);

// True when the folder holds an entry of that name, whatever it is or points
// to (a dangling symlink counts).
bool PathExists(const std::u16string& path);

// Creates one folder; true when it exists afterwards.
bool CreateDirectory(const std::u16string& path);

// A read-only view of a whole file. Empty files and missing files fail to
// open. A caller that reads every byte once asks for `kWhole`: a file of
// moderate size is then read into a private copy, which costs less than
// mapping it page by page (every mapped page is a page-table update, while
// reading copies through the kernel's own mapping); larger files are mapped.
class CFileMapping {
 public:
  CFileMapping() = default;
  ~CFileMapping();
  CFileMapping(const CFileMapping&) = delete;
  CFileMapping& operator=(const CFileMapping&) = delete;

  enum Use { kPiecewise, kWhole };

  bool Open(const std::u16string& path, Use use = kPiecewise);
  void Close();
  bool IsOpen() const { return m_pData != nullptr; }
  const uint8_t* GetData() const { return m_pData; }
  size_t GetSize() const { return m_size; }

 private:
  const uint8_t* m_pData = nullptr;
  size_t m_size = 0;
  std::unique_ptr<uint8_t[]> m_copy;  // the view when the file was read, not mapped
};

// A file written through a temporary file beside it (the target's name,
// ".tmp." and a name of its own, made only if no such file exists): the target changes only when
// Commit has flushed the data to disk and renamed the temporary file over it, so a failure at any
// step, or a crash, leaves the old file as it was. Dropped without a successful Commit, the
// temporary file is removed.
class CAtomicFile {
 public:
  CAtomicFile() = default;
  ~CAtomicFile();
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  // Creates the temporary file; a leftover one of an earlier run is left alone.
  bool Create(const std::u16string& path);
  // Writes every byte at the current position; false on a short write.
  bool Write(const void* data, size_t size);
  bool Seek(uint64_t position);
  bool Commit();
  void Discard();

 private:
  int m_fd = -1;
  std::string m_target;
  std::string m_temp;
};

// Writes a whole file through a CAtomicFile.
bool WriteWholeFile(const std::u16string& path, const void* data, size_t size);

// The steps of an atomic write, and a hook that tests use to make one of them
// fail as a full disk or a crash would (true: the step fails). An empty hook
// fails nothing.
enum class FileStep { kCreate, kWrite, kSync, kRename };
void SetFileFaultHook(std::function<bool(FileStep)> hook);
