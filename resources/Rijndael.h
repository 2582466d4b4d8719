#pragma once
// The Rijndael block cipher with 16-byte blocks and 16-, 24- or 32-byte keys
// (AES), driven in CFB mode with 16-byte feedback: each keystream block is the
// encryption of the chain block, and the chain block then takes the
// ciphertext. A final partial block uses a truncated keystream block.
#include <cstdint>

class CRijndael {
 public:
  enum Mode { kCfb = 2 };
  static constexpr uint32_t kBlockSize = 16;

  CRijndael() = default;
  virtual ~CRijndael();
  CRijndael(const CRijndael&) = delete;
  CRijndael& operator=(const CRijndael&) = delete;

  // Builds the round keys and sets the chain block. Key lengths 16, 24 or 32
  // with a 16-byte block; anything else leaves the core uninitialised, and an
  // uninitialised core processes nothing.
  void MakeKey(const uint8_t* key, const uint8_t* chain, uint32_t keyLength, uint32_t blockSize);
  // Restarts the chain from the block given to MakeKey.
  void ResetChain();
  // in and out may be the same buffer. Nothing happens for length 0, an
  // uninitialised core or a mode other than CFB.
  void Encrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode);
  void Decrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode);
  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  bool IsInitialised() const { return m_initialised; }

 private:
  enum Direction { kEncipher, kDecipher };
  void RunCfb(const uint8_t* in, uint32_t length, uint8_t* out, Direction direction);

  bool m_initialised = false;
  uint32_t m_roundKeys[15 * 4] = {};
  int m_rounds = 0;
  uint8_t m_initialChain[kBlockSize] = {};
  uint8_t m_chain[kBlockSize] = {};
};
