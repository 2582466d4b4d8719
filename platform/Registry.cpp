#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/Text.h"

// The store is a text file of lines "key\path\name=decimal value". It is
// read on every open and rewritten (through a temporary file) on every set,
// so a crash never leaves half a file behind.

namespace {

using Store = std::map<std::string, uint32_t>;

bool LoadStore(Store& store) {
  store.clear();
  std::ifstream in(RegistryFilePath());
  if (!in) return true;  // no file yet: an empty store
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
  return true;
}

bool SaveStore(const Store& store) {
  std::ostringstream out;
  for (const auto& [name, value] : store) out << name << '=' << value << '\n';
  const std::string text = out.str();
  return WriteWholeFile(Utf8ToWide(RegistryFilePath()), text.data(), text.size());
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

CRegKey::~CRegKey() { Close(); }

bool CRegKey::Create(const std::u16string& keyPath) {
  Close();
  const std::string file = RegistryFilePath();
  if (!MakeParentFolders(file)) return false;
  Store store;
  if (!LoadStore(store)) return false;
  // The file must be writable for the key to count as opened with full
  // access, as the game writes its settings at exit.
  std::FILE* probe = std::fopen(file.c_str(), "a");
  if (probe == nullptr) return false;
  std::fclose(probe);
  m_prefix = WideToUtf8(keyPath) + "\\";
  m_open = true;
  return true;
}

bool CRegKey::QueryDWORDValue(const std::u16string& name, uint32_t& value) const {
  if (!m_open) return false;
  Store store;
  LoadStore(store);
  const auto it = store.find(m_prefix + WideToUtf8(name));
  if (it == store.end()) return false;
  value = it->second;
  return true;
}

bool CRegKey::SetDWORDValue(const std::u16string& name, uint32_t value) {
  if (!m_open) return false;
  Store store;
  LoadStore(store);
  store[m_prefix + WideToUtf8(name)] = value;
  return SaveStore(store);
}

bool CRegKey::Close() {
  m_open = false;
  m_prefix.clear();
  return true;
}
