/*
 * Implements the cipher hierarchy: CCipher tracks only an initialised flag, CBlockCipher holds a
 * key (borrowed or copied) and one flat table of equal-length vectors, and CAesCipher runs a
 * Rijndael core in CFB mode. Init must come before SetKey and SetIVs, which refuse an
 * uninitialised cipher. Encrypt and Decrypt each go through Start, which re-keys the core and
 * resets its chain, so every run begins fresh with its own vector.
 */
#include "resources/Cipher.h"

#include <algorithm>

#include "resources/Rijndael.h"

namespace {
constexpr uint32_t kAesKeyLength = 16;
}

bool CCipher::Init() {
  // A second Init fails here, so CAesCipher::Init never replaces an existing core.
  if (m_initialised) return false;
  m_initialised = true;
  return true;
}

bool CCipher::Shutdown() {
  if (!m_initialised) return false;
  m_initialised = false;
  return true;
}

CBlockCipher::~CBlockCipher() { DropKey(); }

// The owned key and the vectors are zero-filled before their storage is released.
bool CBlockCipher::Shutdown() {
  if (!CCipher::Shutdown()) return false;
  DropKey();
  std::fill(m_ivs.begin(), m_ivs.end(), 0);
  m_ivs.clear();
  m_ivLength = m_ivCount = m_selected = 0;
  return true;
}

void CBlockCipher::DropKey() {
  std::fill(m_ownedKey.begin(), m_ownedKey.end(), 0);
  m_ownedKey.clear();
  m_pKey = nullptr;
  m_keyLength = 0;
}

bool CBlockCipher::SetIVs(const uint8_t* table, uint32_t totalLength, uint32_t count) {
  if (!IsInitialised() || table == nullptr || totalLength == 0 || count == 0) return false;
  // Integer division: a total of 32 bytes with count 2 gives 16-byte vectors, while 5 bytes with
  // count 8 gives 0 and is refused; bytes past count times length are copied but no index reaches
  // them.
  if (totalLength / count == 0) return false;
  m_ivs.assign(table, table + totalLength);
  m_ivLength = totalLength / count;
  m_ivCount = count;
  m_selected = 0;
  return true;
}

bool CBlockCipher::SetKey(const uint8_t* key, uint32_t length, bool copy) {
  if (!IsInitialised() || key == nullptr || length == 0) return false;
  // With copy false only the pointer is kept, so the caller's key must outlive every use of the
  // cipher.
  DropKey();
  if (copy) {
    m_ownedKey.assign(key, key + length);
    m_pKey = m_ownedKey.data();
  } else {
    m_pKey = key;
  }
  m_keyLength = length;
  return true;
}

const uint8_t* CBlockCipher::GetIV(uint32_t index, bool useSelected) const {
  const uint32_t i = useSelected ? m_selected : index;
  // With count 2 and length 16, index 1 starts at byte 16 and index 2 gives null.
  if (m_ivs.empty() || i >= m_ivCount) return nullptr;
  return m_ivs.data() + static_cast<size_t>(i) * m_ivLength;
}

// An out-of-range index falls back to 0 instead of failing; GetIV still returns null when no table
// is set.
void CBlockCipher::SelectIV(uint32_t index) { m_selected = index < m_ivCount ? index : 0; }

CAesCipher::CAesCipher() = default;

CAesCipher::~CAesCipher() = default;

bool CAesCipher::Init() {
  if (!CBlockCipher::Init()) return false;
  m_pCore = std::make_unique<CRijndael>();
  return true;
}

bool CAesCipher::SetKey(const uint8_t* key, uint32_t length, bool copy) {
  // The core exists only after Init, so this also refuses an uninitialised cipher.
  if (m_pCore == nullptr || length != kAesKeyLength) return false;
  return CBlockCipher::SetKey(key, length, copy);
}

bool CAesCipher::Start(uint32_t ivIndex) {
  const uint8_t* iv = GetIV(ivIndex, false);
  // The vector must be exactly one cipher block long for the CFB chain.
  if (m_pCore == nullptr || GetKey() == nullptr || iv == nullptr ||
      GetIVLength() != CRijndael::kBlockSize) {
    return false;
  }
  m_pCore->MakeKey(GetKey(), iv, GetKeyLength(), CRijndael::kBlockSize);
  m_pCore->ResetChain();
  return m_pCore->IsInitialised();
}

bool CAesCipher::Encrypt(const uint8_t* data, uint32_t length, uint8_t* out, uint32_t& outLength,
                         CipherRecord& record) {
  // Encrypt always uses the selected vector and records it so that Decrypt can pick the same one;
  // the record's tag is left as it was.
  if (data == nullptr || out == nullptr || !Start(GetSelectedIV())) return false;
  m_pCore->Encrypt(data, length, out, CRijndael::kCfb);
  record.data = out;
  record.length = length;
  record.ivIndex = GetSelectedIV();
  outLength = length;
  return true;
}

bool CAesCipher::Decrypt(uint8_t* out, uint32_t length, uint32_t& outLength,
                         const CipherRecord& record) {
  // The output must hold at least record.length bytes.
  if (out == nullptr || record.data == nullptr || record.length > length ||
      !Start(record.ivIndex)) {
    return false;
  }
  m_pCore->Decrypt(record.data, record.length, out, CRijndael::kCfb);
  outLength = record.length;
  return true;
}
