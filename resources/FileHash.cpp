#include "resources/FileHash.h"

// The digest finishes in its own way, so it needs MD5's compression function
// itself, which only the library's low-level interface (deprecated for new
// code, kept for this) offers.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <cstring>

namespace {

constexpr uint32_t kFinishFlag = 2;

// MD5's compression function is the library's; the state words go in and
// out of its context, whose counters the compression does not use.
MD5_CTX ContextOf(const Md5State& state) {
  MD5_CTX context{};
  context.A = state.w[0];
  context.B = state.w[1];
  context.C = state.w[2];
  context.D = state.w[3];
  return context;
}

void TakeState(const MD5_CTX& context, Md5State& state) {
  state.w[0] = context.A;
  state.w[1] = context.B;
  state.w[2] = context.C;
  state.w[3] = context.D;
}

}  // namespace

int Md5Init(Md5State& state, uint32_t length) {
  state.w[0] = 0x67452301;
  state.w[1] = 0xEFCDAB89;
  state.w[2] = 0x98BADCFE;
  state.w[3] = 0x10325476;
  return length > kMaxDigestLength ? kDigestErrorTooLong : 0;
}

void Md5Transform(const uint8_t* block, Md5State& state) {
  MD5_CTX context = ContextOf(state);
  MD5_Transform(&context, block);
  TakeState(context, state);
}

void Md5Final(const uint8_t* tail, uint32_t tailLength, Md5State& state, uint32_t bitLength) {
  uint8_t buffer[128] = {};
  std::memcpy(buffer, tail, tailLength);
  buffer[tailLength] = 0x80;
  if ((tailLength + 1) % 64 > 56) {
    for (int i = 0; i < 4; ++i) buffer[120 + i] = static_cast<uint8_t>(bitLength >> (8 * i));
    Md5Transform(buffer, state);
    Md5Transform(buffer + 64, state);
  } else {
    for (int i = 0; i < 4; ++i) buffer[56 + i] = static_cast<uint8_t>(bitLength >> (8 * i));
    Md5Transform(buffer, state);
  }
}

void Md5Digest(const uint8_t* data, uint32_t length, Md5State& state, uint32_t flags) {
  // Every block whose end lies before the length; the tail keeps 1 to 64
  // bytes.
  const uint32_t done = length == 0 ? 0 : (length - 1) / 64 * 64;
  if (done > 0) {
    // Whole blocks only, so the library compresses them all in this call.
    MD5_CTX context = ContextOf(state);
    MD5_Update(&context, data, done);
    TakeState(context, state);
  }
  if ((flags & kFinishFlag) != 0) Md5Final(data + done, length - done, state, length * 8u);
}

bool CFileHash::HashBuffer(const uint8_t* data, uint32_t length, uint8_t digest[16]) {
  if (data == nullptr || digest == nullptr || length == 0) return false;
  Md5State state;
  if (Md5Init(state, length) != 0) return false;
  Md5Digest(data, length, state, 3);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j)
      digest[4 * i + j] = static_cast<uint8_t>(state.w[i] >> (24 - 8 * j));
  }
  return true;
}
