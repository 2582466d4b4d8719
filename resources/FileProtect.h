#pragma once
// The enciphered, checksummed container of the text archive: a 24-byte header
// (magic 0xA6B856C2, plaintext length N, the container digest of the
// plaintext) followed by the N bytes of the plaintext enciphered with AES-128
// in CFB mode. The file is mapped read-only and deciphered straight from the
// mapping.
#include <cstdint>
#include <string>

#include "platform/Files.h"

constexpr uint32_t kContainerMagic = 0xA6B856C2;
constexpr uint32_t kContainerHeaderSize = 24;

class CFileProtect {
 public:
  CFileProtect() = default;
  virtual ~CFileProtect() = default;
  CFileProtect(const CFileProtect&) = delete;
  CFileProtect& operator=(const CFileProtect&) = delete;

  bool Open(const std::u16string& path);
  int Close();
  size_t GetSize() const { return m_mapping.GetSize(); }

  // The deciphered and verified plaintext in the memory manager's temporary
  // category, owned by the caller (CMemMgr::Free), or null for any failure.
  uint8_t* LoadDecrypted(uint32_t* outLength, const std::u16string& path, const uint8_t* key,
                         const uint8_t* iv);

 private:
  uint8_t* Decrypt(uint32_t length, const uint8_t* key, const uint8_t* iv);

  CFileMapping m_mapping;
};
