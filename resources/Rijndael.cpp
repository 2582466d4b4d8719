/*
 * Drives AES through the crypto library with three contexts: one CFB context per direction for
 * runs of whole blocks, and one padding-free ECB encryptor for the trailing partial block. Both
 * directions share one chain block, so each Encrypt or Decrypt continues from where the last call
 * of either left off, until ResetChain restores the block given to MakeKey.
 */
#include "resources/Rijndael.h"

#include <openssl/evp.h>

#include <cstring>

namespace {

const EVP_CIPHER* CfbCipher(uint32_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
  }
}

const EVP_CIPHER* BlockCipher(uint32_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

}  // namespace

void CRijndael::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
  EVP_CIPHER_CTX_free(context);
}

CRijndael::CRijndael() = default;

CRijndael::~CRijndael() = default;

void CRijndael::MakeKey(const uint8_t* key, const uint8_t* chain, uint32_t keyLength,
                        uint32_t blockSize) {
  if (key == nullptr || chain == nullptr || blockSize != kBlockSize) return;
  const EVP_CIPHER* cfb = CfbCipher(keyLength);
  if (cfb == nullptr) return;
  // Cleared before the contexts are set up, so a failure in any allocation or initialisation below
  // leaves the core unusable.
  m_initialised = false;
  for (Context* context : {&m_cfb[kEncipher], &m_cfb[kDecipher], &m_block}) {
    if (*context == nullptr) context->reset(EVP_CIPHER_CTX_new());
    if (*context == nullptr) return;
  }
  // The ECB context has padding switched off, so one 16-byte update yields its block at once. CFB
  // deciphering also uses block encryption, so only an encryptor is needed.
  const bool ready =
      EVP_CipherInit_ex(m_cfb[kEncipher].get(), cfb, nullptr, key, chain, 1) == 1 &&
      EVP_CipherInit_ex(m_cfb[kDecipher].get(), cfb, nullptr, key, chain, 0) == 1 &&
      EVP_CipherInit_ex(m_block.get(), BlockCipher(keyLength), nullptr, key, nullptr, 1) == 1 &&
      EVP_CIPHER_CTX_set_padding(m_block.get(), 0) == 1;
  if (!ready) return;
  std::memcpy(m_initialChain, chain, kBlockSize);
  std::memcpy(m_chain, chain, kBlockSize);
  m_initialised = true;
}

void CRijndael::ResetChain() { std::memcpy(m_chain, m_initialChain, kBlockSize); }

void CRijndael::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  int written = 0;
  if (m_initialised) EVP_EncryptUpdate(m_block.get(), out, &written, in, int(kBlockSize));
}

void CRijndael::Encrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode) {
  if (mode == kCfb) RunCfb(in, length, out, kEncipher);
}

void CRijndael::Decrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode) {
  if (mode == kCfb) RunCfb(in, length, out, kDecipher);
}

void CRijndael::RunCfb(const uint8_t* in, uint32_t length, uint8_t* out, Direction direction) {
  if (!m_initialised || in == nullptr || out == nullptr || length == 0) return;
  // The whole blocks in one call, from the current chain; the chain then
  // takes the last ciphertext block.
  const uint32_t whole = length - length % kBlockSize;
  if (whole > 0) {
    EVP_CIPHER_CTX* cfb = m_cfb[direction].get();
    int written = 0;
    // Re-arms the context with the current chain as its IV, keeping the direction chosen in
    // MakeKey.
    if (EVP_CipherInit_ex(cfb, nullptr, nullptr, nullptr, m_chain, -1) != 1) return;
    uint8_t last[kBlockSize];
    // Deciphering saves the last ciphertext block before the loop, because in and out may be the
    // same buffer.
    if (direction == kDecipher) std::memcpy(last, in + whole - kBlockSize, kBlockSize);
    // The library takes lengths as int: pieces well below its limit.
    constexpr uint32_t kPiece = 1u << 30;
    for (uint32_t done = 0; done < whole; done += kPiece) {
      const uint32_t n = whole - done < kPiece ? whole - done : kPiece;
      if (EVP_CipherUpdate(cfb, out + done, &written, in + done, int(n)) != 1) return;
    }
    std::memcpy(m_chain, direction == kDecipher ? last : out + whole - kBlockSize, kBlockSize);
  }
  // For length 37, whole is 32: two blocks go through the library and the chain becomes the second
  // ciphertext block, then the 5 leftover bytes use one keystream block from EncryptBlock.
  const uint32_t n = length - whole;
  if (n == 0) return;
  // The chain of a partial block is the zero-padded scratch block.
  uint8_t block[kBlockSize] = {};
  uint8_t keystream[kBlockSize];
  std::memcpy(block, in + whole, n);
  EncryptBlock(m_chain, keystream);
  for (uint32_t i = 0; i < kBlockSize; ++i) keystream[i] ^= block[i];
  std::memcpy(out + whole, keystream, n);
  std::memcpy(m_chain, direction == kEncipher ? keystream : block, kBlockSize);
}
