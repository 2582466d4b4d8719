#pragma once
// Entries that stand where the game expects one of its files and are not a
// file it can read: what a hostile user or a broken disk leaves there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

enum class Hostile {
  kFifo,          // opening it for reading would wait for a writer for ever
  kFolder,        //
  kDeviceLink,    // a symlink to /dev/zero: endless zeros
  kDanglingLink,  // a symlink to nothing
  kHugeSparse,    // a regular file of 4 GiB that takes no space
  kUnreadable,    // mode 000: unreadable unless the process may read anything
};

struct HostileCase {
  Hostile kind;
  const char* what;
};

inline const std::vector<HostileCase>& HostileCases() {
  static const std::vector<HostileCase> cases = {
      {Hostile::kFifo, "a FIFO"},
      {Hostile::kFolder, "a folder"},
      {Hostile::kDeviceLink, "a symlink to /dev/zero"},
      {Hostile::kDanglingLink, "a dangling symlink"},
      {Hostile::kHugeSparse, "a 4 GiB sparse file"},
      {Hostile::kUnreadable, "a file without read permission"},
  };
  return cases;
}

// Whether the case can be made here: root reads a file of mode 000 all the
// same, so that case says nothing when the tests run as root.
inline bool HostileCaseHolds(Hostile kind) {
  return kind != Hostile::kUnreadable || geteuid() != 0;
}

// Makes the entry at `path` (whose folder exists); false when that failed.
inline bool MakeHostile(const std::string& path, Hostile kind,
                        uint64_t sparseSize = uint64_t(4) << 30) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  switch (kind) {
    case Hostile::kFifo: return mkfifo(path.c_str(), 0644) == 0;
    case Hostile::kFolder: return std::filesystem::create_directory(path, error);
    case Hostile::kDeviceLink: return symlink("/dev/zero", path.c_str()) == 0;
    case Hostile::kDanglingLink: return symlink((path + ".nothing").c_str(), path.c_str()) == 0;
    case Hostile::kHugeSparse:
    case Hostile::kUnreadable: {
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) return false;
      const bool made = kind == Hostile::kHugeSparse ? ftruncate(fd, off_t(sparseSize)) == 0
                                                     : write(fd, "settings", 8) == 8;
      close(fd);
      return made && (kind != Hostile::kUnreadable || chmod(path.c_str(), 0) == 0);
    }
  }
  return false;
}

// What is at `path` now, to tell that the game left it alone: its type and
// size, without following a symlink.
inline std::string Describe(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return "missing";
  const char* type = S_ISFIFO(st.st_mode)  ? "fifo"
                     : S_ISDIR(st.st_mode) ? "folder"
                     : S_ISLNK(st.st_mode) ? "symlink"
                     : S_ISREG(st.st_mode) ? "file"
                                           : "other";
  return std::string(type) + " " + std::to_string(S_ISREG(st.st_mode) ? st.st_size : 0);
}

}  // namespace test
