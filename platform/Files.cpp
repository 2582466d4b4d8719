#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Internal.h"
#include "platform/Text.h"

std::u16string GetModuleFileName() {
  if (const char* home = std::getenv("PEMBLET_HOME"); home != nullptr && *home != '\0') {
    std::string path = home;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return Utf8ToWide(path + "/PembletPDA");
  }
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return {};
  return Utf8ToWide(std::string_view(buffer, size_t(n)));
}

namespace {

// "folder/prefix*suffix", one '*' in the last component (or none: the whole
// name).
struct NamePattern {
  std::string folder;
  std::string name;
  size_t star = std::string::npos;

  explicit NamePattern(const std::u16string& pattern) {
    const std::string utf8 = WideToUtf8(pattern);
    const size_t slash = utf8.rfind('/');
    folder = slash == std::string::npos ? "." : utf8.substr(0, slash);
    name = slash == std::string::npos ? utf8 : utf8.substr(slash + 1);
    star = name.find('*');
  }

  bool Matches(const std::string& entry) const {
    if (star == std::string::npos) return entry == name;
    const size_t suffix = name.size() - star - 1;
    return entry.size() >= star + suffix && entry.compare(0, star, name, 0, star) == 0 &&
           entry.compare(entry.size() - suffix, suffix, name, star + 1, suffix) == 0;
  }
};

template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) visit(std::string(entry->d_name));
  closedir(dir);
}

// The process id of a temporary file's name "<target>.tmp.<pid>.<n>", with
// the target's name; 0 when the name is not of that form.
pid_t TempWriter(const std::string& name, std::string* target) {
  const size_t mark = name.rfind(".tmp.");
  if (mark == std::string::npos) return 0;
  const std::string tail = name.substr(mark + 5);
  const size_t dot = tail.find('.');
  auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string::npos;
  };
  if (dot == std::string::npos || !digits(tail.substr(0, dot)) || !digits(tail.substr(dot + 1))) {
    return 0;
  }
  *target = name.substr(0, mark);
  return pid_t(std::stol(tail.substr(0, dot)));
}

}  // namespace

std::vector<FindData> FindFiles(const std::u16string& pattern) {
  std::vector<FindData> result;
  const NamePattern match(pattern);
  ForEachEntry(match.folder, [&](const std::string& entryName) {
    if (!match.Matches(entryName)) return;
    struct stat st {};
    if (stat((match.folder + "/" + entryName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    result.push_back({Utf8ToWide(entryName), static_cast<uint64_t>(st.st_size)});
  });
  return result;
}

void RemoveWriteLeftovers(const std::u16string& pattern) {
  const NamePattern match(pattern);
  ForEachEntry(match.folder, [&](const std::string& entryName) {
    std::string target;
    const pid_t writer = TempWriter(entryName, &target);
    if (writer <= 0 || !match.Matches(target)) return;
    // A writer that still runs (another installation sharing the settings
    // file) is about to rename its file.
    if (writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) return;
    const std::string path = match.folder + "/" + entryName;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
  });
}

bool PathExists(const std::u16string& path) {
  struct stat st {};
  return lstat(WideToUtf8(path).c_str(), &st) == 0;
}

int platform_internal::OpenOutsideFile(const std::string& path, int flags, unsigned mode) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer and a device may
  // wait for its hardware, for ever and deaf to signals.
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode_t(mode));
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  // Reads of a regular file never wait on the flag; a lock taken on the file
  // does not either, so the descriptor goes back to blocking as a plain open
  // would have given it.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool CreateDirectory(const std::u16string& path) {
  const std::string utf8 = WideToUtf8(path);
  if (mkdir(utf8.c_str(), 0755) == 0) return true;
  struct stat st {};
  return stat(utf8.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CFileMapping::~CFileMapping() { Close(); }

namespace {

// Files used whole up to this size are read rather than mapped.
constexpr size_t kReadWholeLimit = size_t{64} << 20;

// Reads exactly `size` bytes from the start of the file; a file that
// shrank since its size was taken fails.
bool ReadExactly(int fd, uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, out + done, size - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

bool CFileMapping::Open(const std::u16string& path, Use use) {
  Close();
  const int fd = platform_internal::OpenOutsideFile(WideToUtf8(path), O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size <= 0) {
    close(fd);
    return false;
  }
  const auto size = size_t(st.st_size);
  if (use == kWhole && size <= kReadWholeLimit) {
    m_copy = std::make_unique_for_overwrite<uint8_t[]>(size);
    const bool read = ReadExactly(fd, m_copy.get(), size);
    close(fd);
    if (!read) {
      m_copy.reset();
      return false;
    }
    m_pData = m_copy.get();
    m_size = size;
    return true;
  }
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (data == MAP_FAILED) return false;
  m_pData = static_cast<const uint8_t*>(data);
  m_size = size;
  return true;
}

void CFileMapping::Close() {
  if (m_copy != nullptr) {
    m_copy.reset();
  } else if (m_pData != nullptr) {
    munmap(const_cast<uint8_t*>(m_pData), m_size);
  }
  m_pData = nullptr;
  m_size = 0;
}

namespace {

std::function<bool(FileStep)> g_faultHook;

bool Fails(FileStep step) { return g_faultHook && g_faultHook(step); }

// Creates a temporary file beside `target` under a name no other writer
// uses: two programs (or two threads) saving the same file at once each
// write their own and the last rename wins whole. Never opens a file that
// is already there.
int CreateUniqueTemp(const std::string& target, std::string* temp) {
  static std::atomic<uint32_t> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = target + ".tmp." + std::to_string(getpid()) + "." +
                             std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      *temp = name;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Makes a rename in the folder durable.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const int fd = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void SetFileFaultHook(std::function<bool(FileStep)> hook) { g_faultHook = std::move(hook); }

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Create(const std::u16string& path) {
  Discard();
  m_target = WideToUtf8(path);
  if (m_target.empty() || Fails(FileStep::kCreate)) return false;
  std::string temp;
  m_fd = CreateUniqueTemp(m_target, &temp);
  if (m_fd < 0) return false;
  // Only a file made here is ever removed again.
  m_temp = temp;
  return true;
}

bool CAtomicFile::Write(const void* data, size_t size) {
  if (m_fd < 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    if (Fails(FileStep::kWrite)) return false;
    const ssize_t written = write(m_fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= size_t(written);
  }
  return true;
}

bool CAtomicFile::Seek(uint64_t position) {
  return m_fd >= 0 && position <= uint64_t(INT64_MAX) &&
         lseek(m_fd, off_t(position), SEEK_SET) == off_t(position);
}

bool CAtomicFile::Commit() {
  if (m_fd < 0) return false;
  bool ok = !Fails(FileStep::kSync) && fsync(m_fd) == 0;
  ok = close(m_fd) == 0 && ok;
  m_fd = -1;
  ok = ok && !Fails(FileStep::kRename) && rename(m_temp.c_str(), m_target.c_str()) == 0;
  if (!ok) {
    Discard();
    return false;
  }
  SyncFolderOf(m_target);
  m_temp.clear();
  return true;
}

void CAtomicFile::Discard() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  if (!m_temp.empty()) unlink(m_temp.c_str());
  m_temp.clear();
}

bool WriteWholeFile(const std::u16string& path, const void* data, size_t size) {
  CAtomicFile file;
  return file.Create(path) && file.Write(data, size) && file.Commit();
}
