#include "resources/Rijndael.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr uint8_t XTime(uint8_t x) {
  return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1B : 0));
}

constexpr uint8_t RotateLeft8(uint8_t x, int n) {
  return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box: the multiplicative inverse in GF(2^8) followed by the affine
// transform, walked with a generator (p) and its inverse (q).
constexpr std::array<uint8_t, 256> MakeSBox() {
  std::array<uint8_t, 256> box{};
  uint8_t p = 1;
  uint8_t q = 1;
  do {
    p = static_cast<uint8_t>(p ^ XTime(p));  // times 3
    // q divided by 3
    q = static_cast<uint8_t>(q ^ (q << 1));
    q = static_cast<uint8_t>(q ^ (q << 2));
    q = static_cast<uint8_t>(q ^ (q << 4));
    if ((q & 0x80) != 0) q ^= 0x09;
    const uint8_t affine = static_cast<uint8_t>(q ^ RotateLeft8(q, 1) ^ RotateLeft8(q, 2) ^
                                                RotateLeft8(q, 3) ^ RotateLeft8(q, 4));
    box[p] = static_cast<uint8_t>(affine ^ 0x63);
  } while (p != 1);
  box[0] = 0x63;
  return box;
}

constexpr std::array<uint8_t, 256> kSBox = MakeSBox();

// The round lookup table: column (2s, s, s, 3s) of MixColumns over the S-box,
// most significant byte first; the other three tables are its rotations.
constexpr std::array<uint32_t, 256> MakeRoundTable() {
  std::array<uint32_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const uint8_t s = kSBox[i];
    const uint8_t s2 = XTime(s);
    const uint8_t s3 = static_cast<uint8_t>(s2 ^ s);
    table[i] = (uint32_t{s2} << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) | s3;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kRound = MakeRoundTable();

constexpr uint32_t RotateRight(uint32_t x, int n) { return std::rotr(x, n); }

uint32_t Te(int table, uint32_t byte) { return RotateRight(kRound[byte & 0xFF], 8 * table); }

uint32_t LoadBig(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void StoreBig(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

uint32_t SubWord(uint32_t w) {
  return (uint32_t{kSBox[w >> 24]} << 24) | (uint32_t{kSBox[(w >> 16) & 0xFF]} << 16) |
         (uint32_t{kSBox[(w >> 8) & 0xFF]} << 8) | kSBox[w & 0xFF];
}

}  // namespace

CRijndael::~CRijndael() {
  // Round keys are key material: clear them with the object.
  std::memset(m_roundKeys, 0, sizeof m_roundKeys);
}

void CRijndael::MakeKey(const uint8_t* key, const uint8_t* chain, uint32_t keyLength,
                        uint32_t blockSize) {
  if (key == nullptr || chain == nullptr || blockSize != kBlockSize) return;
  if (keyLength != 16 && keyLength != 24 && keyLength != 32) return;
  const int keyWords = static_cast<int>(keyLength / 4);
  m_rounds = keyWords + 6;
  const int total = 4 * (m_rounds + 1);
  for (int i = 0; i < keyWords; ++i) m_roundKeys[i] = LoadBig(key + 4 * i);
  uint8_t roundConstant = 1;
  for (int i = keyWords; i < total; ++i) {
    uint32_t temp = m_roundKeys[i - 1];
    if (i % keyWords == 0) {
      temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{roundConstant} << 24);
      roundConstant = XTime(roundConstant);
    } else if (keyWords > 6 && i % keyWords == 4) {
      temp = SubWord(temp);
    }
    m_roundKeys[i] = m_roundKeys[i - keyWords] ^ temp;
  }
  std::memcpy(m_initialChain, chain, kBlockSize);
  std::memcpy(m_chain, chain, kBlockSize);
  m_initialised = true;
}

void CRijndael::ResetChain() { std::memcpy(m_chain, m_initialChain, kBlockSize); }

void CRijndael::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  const uint32_t* rk = m_roundKeys;
  uint32_t s[4];
  for (int i = 0; i < 4; ++i) s[i] = LoadBig(in + 4 * i) ^ rk[i];
  for (int round = 1; round < m_rounds; ++round) {
    rk += 4;
    uint32_t t[4];
    for (int i = 0; i < 4; ++i) {
      t[i] = Te(0, s[i] >> 24) ^ Te(1, s[(i + 1) % 4] >> 16) ^ Te(2, s[(i + 2) % 4] >> 8) ^
             Te(3, s[(i + 3) % 4]) ^ rk[i];
    }
    std::memcpy(s, t, sizeof s);
  }
  rk += 4;
  for (int i = 0; i < 4; ++i) {
    const uint32_t w = (uint32_t{kSBox[s[i] >> 24]} << 24) |
                       (uint32_t{kSBox[(s[(i + 1) % 4] >> 16) & 0xFF]} << 16) |
                       (uint32_t{kSBox[(s[(i + 2) % 4] >> 8) & 0xFF]} << 8) |
                       kSBox[s[(i + 3) % 4] & 0xFF];
    StoreBig(out + 4 * i, w ^ rk[i]);
  }
}

void CRijndael::Encrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode) {
  if (mode == kCfb) RunCfb(in, length, out, kEncipher);
}

void CRijndael::Decrypt(const uint8_t* in, uint32_t length, uint8_t* out, int mode) {
  if (mode == kCfb) RunCfb(in, length, out, kDecipher);
}

void CRijndael::RunCfb(const uint8_t* in, uint32_t length, uint8_t* out, Direction direction) {
  if (!m_initialised || in == nullptr || out == nullptr) return;
  uint8_t keystream[kBlockSize];
  for (uint32_t done = 0; done < length; done += kBlockSize) {
    const uint32_t n = length - done < kBlockSize ? length - done : kBlockSize;
    // The chain of a partial block is the zero-padded scratch block.
    uint8_t block[kBlockSize] = {};
    std::memcpy(block, in + done, n);
    EncryptBlock(m_chain, keystream);
    for (uint32_t i = 0; i < kBlockSize; ++i) keystream[i] ^= block[i];
    std::memcpy(out + done, keystream, n);
    std::memcpy(m_chain, direction == kEncipher ? keystream : block, kBlockSize);
  }
}
