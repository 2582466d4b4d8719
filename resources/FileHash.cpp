#include "resources/FileHash.h"

#include <cstring>

#include "resources/Bytes.h"

namespace {

constexpr uint32_t kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr uint32_t kConstants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr uint32_t RotateLeft(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

constexpr uint32_t kFinishFlag = 2;

}  // namespace

int Md5Init(Md5State& state, uint32_t length) {
  state.w[0] = 0x67452301;
  state.w[1] = 0xEFCDAB89;
  state.w[2] = 0x98BADCFE;
  state.w[3] = 0x10325476;
  return length > kMaxDigestLength ? kDigestErrorTooLong : 0;
}

void Md5Transform(const uint8_t* block, Md5State& state) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = ReadU32(block + 4 * i);
  uint32_t a = state.w[0], b = state.w[1], c = state.w[2], d = state.w[3];
  for (uint32_t i = 0; i < 64; ++i) {
    uint32_t f = 0;
    uint32_t g = 0;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const uint32_t next = d;
    d = c;
    c = b;
    b = b + RotateLeft(a + f + kConstants[i] + m[g], kShifts[i]);
    a = next;
  }
  state.w[0] += a;
  state.w[1] += b;
  state.w[2] += c;
  state.w[3] += d;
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
  uint32_t done = 0;
  while (done + 64 < length) {
    Md5Transform(data + done, state);
    done += 64;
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
