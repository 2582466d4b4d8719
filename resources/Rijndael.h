#pragma once
// The Rijndael block cipher with 16-byte blocks and 16-, 24- or 32-byte keys
// (AES), driven in CFB mode with 16-byte feedback: each keystream block is the
// encryption of the chain block, and the chain block then takes the
// ciphertext. A final partial block uses a truncated keystream block, and the
// chain then holds that block zero-padded (deciphering) or the whole
// keystream block combined with the zero-padded input (enciphering). The
// block operations are the system crypto library's.
#include <cstdint>
#include <memory>

struct evp_cipher_ctx_st;

class CRijndael {
 public:
  enum Mode { kCfb = 2 };
  static constexpr uint32_t kBlockSize = 16;

  CRijndael();
  virtual ~CRijndael();
  CRijndael(const CRijndael&) = delete;
  CRijndael& operator=(const CRijndael&) = delete;

  // Sets the key and the chain block. Key lengths 16, 24 or 32 with a
  // 16-byte block; anything else leaves the core uninitialised, and an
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

  struct ContextDeleter {
    void operator()(evp_cipher_ctx_st* context) const;
  };
  using Context = std::unique_ptr<evp_cipher_ctx_st, ContextDeleter>;

  bool m_initialised = false;
  // The whole blocks in CFB mode, and single blocks.
  Context m_cfb[2];
  Context m_block;
  uint8_t m_initialChain[kBlockSize] = {};
  uint8_t m_chain[kBlockSize] = {};
};
