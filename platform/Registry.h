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

  // Opens the key, creating it when missing, and reads the store once. A
  // store that is not a small regular text file counts as damaged: the key
  // opens empty and the next write replaces the file. False when the store's
  // folder cannot be made or written.
  bool Create(const std::u16string& keyPath);
  bool QueryDWORDValue(const std::u16string& name, uint32_t& value) const;
  // Changes the value in the open key; Close writes the store.
  bool SetDWORDValue(const std::u16string& name, uint32_t value);
  // Writes the store, once and only when a value changed; false when that
  // write failed.
  bool Close();
  bool IsOpen() const { return m_open; }

 private:
  bool m_open = false;
  std::string m_prefix;                       // "keyPath\"
  std::map<std::string, uint32_t> m_store;    // as read, with this key's changes
  std::map<std::string, uint32_t> m_changes;  // what Close writes
};

// The file behind the settings store.
std::string RegistryFilePath();

// Removes the temporary files that writes of the store killed midway left.
void RemoveRegistryLeftovers();
