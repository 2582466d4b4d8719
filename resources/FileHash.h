#pragma once
// The container digest: MD5's compression function over a buffer with a
// finishing step of its own (the bit length is 32 bits wide and a tail of 63
// or 64 bytes is finished in one block), output as four words each written
// most significant byte first. Stored digests follow exactly these rules.
#include <cstdint>

// The digest's four state words.
struct Md5State {
  uint32_t w[4];
};

// The largest buffer the digest accepts.
constexpr uint32_t kMaxDigestLength = 0x20000000;
constexpr int kDigestErrorTooLong = 17;

// Sets the initial words; kDigestErrorTooLong for a length above the limit.
int Md5Init(Md5State& state, uint32_t length);
// Compresses one 64-byte block into the state.
void Md5Transform(const uint8_t* block, Md5State& state);
// Finishes with the 1 to 64 bytes left over.
void Md5Final(const uint8_t* tail, uint32_t tailLength, Md5State& state, uint32_t bitLength);
// Compresses the whole blocks of data and, with bit 1 of flags, finishes.
void Md5Digest(const uint8_t* data, uint32_t length, Md5State& state, uint32_t flags);

class CFileHash {
 public:
  virtual ~CFileHash() = default;
  // False for null data or digest, length 0, or a length above the limit.
  static bool HashBuffer(const uint8_t* data, uint32_t length, uint8_t digest[16]);
};
