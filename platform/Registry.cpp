#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/Files.h"
#include "platform/Internal.h"
#include "platform/Text.h"

// The store is a text file of lines "key\path\name=decimal value". A key
// reads it when it opens and, when it closes with changed values, writes
// them into the store as it is then (another key may have written
// meanwhile), whole, through a temporary file, so a crash never leaves half
// a file behind.

namespace {

using Store = std::map<std::string, uint32_t>;

// Eight settings take a few hundred bytes: a file far larger is not the
// store, and is never read into memory.
constexpr size_t kMaxStoreSize = 64 * 1024;

// The whole text of the store; empty when it is missing or damaged.
std::string ReadStoreText(const std::string& file) {
  const int fd = platform_internal::OpenOutsideFile(file, O_RDONLY);
  if (fd < 0) return {};
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size > off_t(kMaxStoreSize)) {
    close(fd);
    return {};
  }
  // The file may still grow while it is read.
  std::string text(kMaxStoreSize + 1, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  close(fd);
  if (got > kMaxStoreSize) return {};
  text.resize(got);
  return text;
}

Store ParseStore(const std::string& text) {
  Store store;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.rfind('=');
    if (eq == std::string::npos || eq == 0) continue;
    char* end = nullptr;
    const std::string number = line.substr(eq + 1);
    const unsigned long long value = std::strtoull(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0' || value > 0xFFFFFFFFull) continue;
    store[line.substr(0, eq)] = static_cast<uint32_t>(value);
  }
  return store;
}

bool SaveStore(const Store& store) {
  std::ostringstream out;
  for (const auto& [name, value] : store) out << name << '=' << value << '\n';
  const std::string text = out.str();
  return WriteWholeFile(Utf8ToWide(RegistryFilePath()), text.data(), text.size());
}

std::string FolderOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

bool MakeParentFolders(const std::string& file) {
  for (size_t pos = file.find('/', 1); pos != std::string::npos; pos = file.find('/', pos + 1)) {
    if (!CreateDirectory(Utf8ToWide(file.substr(0, pos)))) return false;
  }
  return true;
}

}  // namespace

std::string RegistryFilePath() {
  if (const char* file = std::getenv("PEMBLET_SETTINGS"); file != nullptr && *file != '\0') {
    return file;
  }
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
    return std::string(config) + "/PembletPDA/settings";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && *home == '/' ? home : "/tmp") +
         "/.config/PembletPDA/settings";
}

void RemoveRegistryLeftovers() { RemoveWriteLeftovers(Utf8ToWide(RegistryFilePath())); }

CRegKey::~CRegKey() { Close(); }

bool CRegKey::Create(const std::u16string& keyPath) {
  Close();
  const std::string file = RegistryFilePath();
  // The store is written by renaming a new file into its folder: the key is
  // opened with full access when that folder can take it.
  if (!MakeParentFolders(file) || access(FolderOf(file).c_str(), W_OK | X_OK) != 0) return false;
  m_store = ParseStore(ReadStoreText(file));
  m_changes.clear();
  m_prefix = WideToUtf8(keyPath) + "\\";
  m_open = true;
  return true;
}

bool CRegKey::QueryDWORDValue(const std::u16string& name, uint32_t& value) const {
  if (!m_open) return false;
  const auto it = m_store.find(m_prefix + WideToUtf8(name));
  if (it == m_store.end()) return false;
  value = it->second;
  return true;
}

bool CRegKey::SetDWORDValue(const std::u16string& name, uint32_t value) {
  if (!m_open) return false;
  const std::string key = m_prefix + WideToUtf8(name);
  const auto it = m_store.find(key);
  if (it == m_store.end() || it->second != value) m_changes[key] = value;
  m_store[key] = value;
  return true;
}

bool CRegKey::Close() {
  bool ok = true;
  if (m_open && !m_changes.empty()) {
    Store store = ParseStore(ReadStoreText(RegistryFilePath()));
    for (const auto& [key, value] : m_changes) store[key] = value;
    ok = SaveStore(store);
  }
  m_open = false;
  m_changes.clear();
  m_prefix.clear();
  m_store.clear();
  return ok;
}
