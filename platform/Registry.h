#pragma once
// The settings store standing in for the registry: named 32-bit values under
// a key path, kept in one small text file. PEMBLET_SETTINGS=FILE chooses the
// file; otherwise it lives in the user's config folder.
#include <cstdint>
#include <map>
#include <string>

class CRegKey {
 public:
  CRegKey() = default;
  ~CRegKey();
  CRegKey(const CRegKey&) = delete;
  CRegKey& operator=(const CRegKey&) = delete;

  // Opens the key, creating it when missing. False when the store cannot be
  // read or created.
  bool Create(const std::u16string& keyPath);
  bool QueryDWORDValue(const std::u16string& name, uint32_t& value) const;
  // Writes through to the store at once; false when it cannot be written.
  bool SetDWORDValue(const std::u16string& name, uint32_t value);
  bool Close();
  bool IsOpen() const { return m_open; }

 private:
  bool m_open = false;
  std::string m_prefix;  // "keyPath\"
};

// The file behind the settings store.
std::string RegistryFilePath();
