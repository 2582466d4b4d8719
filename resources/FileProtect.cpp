/*
 * Reads the enciphered text container. LoadDecrypted maps the file, checks the magic and declared
 * length, and calls Decrypt, which deciphers the payload straight from the mapping into a
 * temporary memory-manager block and compares the container digest of the result with the stored
 * one. The mapping is closed before LoadDecrypted returns on every path after it opens, so only
 * the returned plaintext outlives the call.
 */
#include "resources/FileProtect.h"

#include <cstring>

#include "base/MemMgr.h"
#include "resources/Bytes.h"
#include "resources/Cipher.h"
#include "resources/FileHash.h"
#include "resources/MemoryFit.h"

bool CFileProtect::Open(const std::u16string& path) {
  return m_mapping.IsOpen() || m_mapping.Open(path, CFileMapping::kWhole);
}

int CFileProtect::Close() {
  m_mapping.Close();
  return 1;
}

uint8_t* CFileProtect::LoadDecrypted(uint32_t* outLength, const std::u16string& path,
                                     const uint8_t* key, const uint8_t* iv) {
  if (outLength == nullptr || path.empty() || key == nullptr || iv == nullptr || !Open(path)) {
    return nullptr;
  }
  const uint8_t* view = m_mapping.GetData();
  const size_t size = m_mapping.GetSize();
  // The header and the declared length are checked before anything is
  // allocated: a damaged container is an ordinary failure.
  uint8_t* plain = nullptr;
  if (size >= kContainerHeaderSize && ReadU32(view) == kContainerMagic) {
    const uint32_t length = ReadU32(view + 4);
    // The sum is taken in 64 bits so a length near 4 GiB cannot wrap; a length of 1000 needs a
    // file of at least 1024 bytes. MemoryFits makes the later allocation one that can be
    // satisfied.
    const bool fits = length != 0 && length <= kMaxDigestLength &&
                      kContainerHeaderSize + uint64_t{length} <= size &&
                      MemoryFits(length, MEMCAT_TEMP);
    if (fits) plain = Decrypt(length, key, iv);
    if (plain != nullptr) *outLength = length;
  }
  Close();
  return plain;
}

uint8_t* CFileProtect::Decrypt(uint32_t length, const uint8_t* key, const uint8_t* iv) {
  const uint8_t* view = m_mapping.GetData();
  auto* plain = static_cast<uint8_t*>(CMemMgr::Alloc(length, MEMCAT_TEMP));
  CAesCipher cipher;
  // The key is borrowed, since the cipher lives only for this call; the single 16-byte vector is
  // index 0.
  bool ok = cipher.Init() && cipher.SetKey(key, 16, false) && cipher.SetIVs(iv, 16, 1);
  if (ok) {
    cipher.SelectIV(0);
    CipherRecord record;
    record.data = view + kContainerHeaderSize;
    record.length = length;
    uint32_t written = 0;
    ok = cipher.Decrypt(plain, length, written, record) && written == length;
  }
  uint8_t digest[16];
  // The stored digest is header bytes 8 to 23; the chain short-circuits, so a failed decipher
  // skips hashing and any failure frees the buffer.
  ok = ok && CFileHash::HashBuffer(plain, length, digest) && std::memcmp(digest, view + 8, 16) == 0;
  if (!ok) {
    CMemMgr::Free(plain);
    return nullptr;
  }
  return plain;
}
