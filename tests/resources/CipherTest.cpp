/*
 * Checks the AES wrapper, its block core and the container digest against OpenSSL and published
 * vectors. OpenSslCfb and OursCfb put the same buffer through OpenSSL's AES-128-CFB128 and through
 * CAesCipher, so the two results can be compared byte for byte. The core tests drive CRijndael
 * directly, pinning its single-block output and how its chain carries from one Decrypt call to the
 * next. The digest tests compare CFileHash with OpenSSL MD5 after each 4-byte word is reversed.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "resources/Cipher.h"
#include "resources/FileHash.h"
#include "resources/Rijndael.h"

namespace {

// Uses one OpenSSL context for the whole buffer. The 16 spare bytes leave room for the final call.
// The output is then cut to what update and final reported, which for this stream mode is the
// input length.
std::vector<uint8_t> OpenSslCfb(const std::vector<uint8_t>& in, const uint8_t* key,
                                const uint8_t* iv, bool encrypt) {
  std::vector<uint8_t> out(in.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  int tail = 0;
  EVP_CipherInit_ex(ctx, EVP_aes_128_cfb128(), nullptr, key, iv, encrypt ? 1 : 0);
  EVP_CipherUpdate(ctx, out.data(), &length, in.data(), static_cast<int>(in.size()));
  EVP_CipherFinal_ex(ctx, out.data() + length, &tail);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(length + tail));
  return out;
}

// Sets the wrapper up in the order it needs: Init first, then SetKey, then one 16-byte vector
// selected as index 0. Encrypt fills a record with its output. Decrypt takes its input from a
// record's data and length rather than from a parameter.
std::vector<uint8_t> OursCfb(const std::vector<uint8_t>& in, const uint8_t* key, const uint8_t* iv,
                             bool encrypt) {
  CAesCipher cipher;
  EXPECT_TRUE(cipher.Init());
  EXPECT_TRUE(cipher.SetKey(key, 16, false));
  EXPECT_TRUE(cipher.SetIVs(iv, 16, 1));
  cipher.SelectIV(0);
  std::vector<uint8_t> out(in.size());
  uint32_t written = 0;
  const auto length = static_cast<uint32_t>(in.size());
  if (encrypt) {
    CipherRecord record;
    EXPECT_TRUE(cipher.Encrypt(in.data(), length, out.data(), written, record));
    EXPECT_EQ(record.length, length);
  } else {
    CipherRecord record;
    record.data = in.data();
    record.length = length;
    EXPECT_TRUE(cipher.Decrypt(out.data(), length, written, record));
  }
  // Both directions must report every byte as written, so a short count fails the test even when
  // the bytes match.
  EXPECT_EQ(written, length);
  return out;
}

// Random keys, vectors and lengths (whole blocks, partial last blocks, one
// byte) against OpenSSL's AES-128-CFB128, both directions.
TEST(CipherTest, MatchesAes128Cfb128) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 200; ++round) {
    uint8_t key[16], iv[16];
    for (auto& b : key) b = static_cast<uint8_t>(random());
    for (auto& b : iv) b = static_cast<uint8_t>(random());
    // Rounds 0 to 39 try lengths 1 to 40 one at a time, crossing the 16- and 32-byte block edges.
    // For example, round 15 is exactly one block and round 16 is one block plus a byte. Later
    // rounds take 1 to 5000 bytes.
    const size_t length = round < 40 ? static_cast<size_t>(round) + 1 : random() % 5000 + 1;
    std::vector<uint8_t> plain(length);
    for (auto& b : plain) b = static_cast<uint8_t>(random());
    const std::vector<uint8_t> reference = OpenSslCfb(plain, key, iv, true);
    ASSERT_EQ(OursCfb(plain, key, iv, true), reference) << "length " << length;
    ASSERT_EQ(OursCfb(reference, key, iv, false), plain) << "length " << length;
  }
}

// FIPS-197 appendix C.1, C.2 and C.3: one block under 128-, 192- and 256-bit
// keys (the block operation of the core).
TEST(CipherTest, BlockOperationMatchesTheStandardVectors) {
  const uint8_t plain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
  uint8_t key[32];
  for (int i = 0; i < 32; ++i) key[i] = static_cast<uint8_t>(i);
  const std::vector<std::vector<uint8_t>> expected = {
      {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5,
       0x5a},
      {0xdd, 0xa9, 0x7c, 0xa4, 0x86, 0x4c, 0xdf, 0xe0, 0x6e, 0xaf, 0x70, 0xa0, 0xec, 0x0d, 0x71,
       0x91},
      {0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf, 0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60,
       0x89},
  };
  const uint32_t lengths[] = {16, 24, 32};
  for (int i = 0; i < 3; ++i) {
    CRijndael core;
    // The second argument seeds the chain. Passing the plaintext there must not change the
    // single-block result, which has to equal the standard vector.
    core.MakeKey(key, plain, lengths[i], 16);
    ASSERT_TRUE(core.IsInitialised());
    uint8_t out[16];
    core.EncryptBlock(plain, out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 16), expected[i]) << lengths[i];
  }
}

// The chain carries over from one call to the next: whole blocks continue
// the stream, and after a partial block the chain is that block zero-padded.
TEST(CipherTest, CoreChainCarriesOverBetweenCalls) {
  uint8_t key[16], iv[16];
  for (int i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(3 * i + 1), iv[i] = uint8_t(i * 11);
  std::vector<uint8_t> cipher(64);
  for (size_t i = 0; i < cipher.size(); ++i) cipher[i] = static_cast<uint8_t>(i * 29 + 7);
  const std::vector<uint8_t> whole = OpenSslCfb(cipher, key, iv, false);
  CRijndael core;
  core.MakeKey(key, iv, 16, 16);
  std::vector<uint8_t> pieces(64);
  // Two 32-byte calls must equal one 64-byte OpenSSL decryption, so the chain left after whole
  // blocks continues the stream.
  core.Decrypt(cipher.data(), 32, pieces.data(), CRijndael::kCfb);
  core.Decrypt(cipher.data() + 32, 32, pieces.data() + 32, CRijndael::kCfb);
  EXPECT_EQ(pieces, whole);

  core.ResetChain();
  uint8_t first[5], second[16];
  // Five bytes leave a partial block. The next call then reads from offset 16, skipping the rest
  // of that block.
  core.Decrypt(cipher.data(), 5, first, CRijndael::kCfb);
  core.Decrypt(cipher.data() + 16, 16, second, CRijndael::kCfb);
  EXPECT_EQ(std::vector<uint8_t>(first, first + 5),
            std::vector<uint8_t>(whole.begin(), whole.begin() + 5));
  // The next keystream block is expected to be the encryption of those five ciphertext bytes
  // followed by eleven zeros.
  uint8_t padded[16] = {}, keystream[16];
  std::copy(cipher.begin(), cipher.begin() + 5, padded);
  core.EncryptBlock(padded, keystream);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(second[i], keystream[i] ^ cipher[16 + i]) << i;
}

TEST(CipherTest, SetUpRulesOfTheCipherObjects) {
  const uint8_t key[16] = {};
  const uint8_t ivs[32] = {1, 2, 3};
  CAesCipher cipher;
  EXPECT_FALSE(cipher.SetKey(key, 16, false)) << "not initialised";
  EXPECT_TRUE(cipher.Init());
  EXPECT_FALSE(cipher.Init());
  // Only 16-byte keys are accepted, so 24 is refused even though AES defines that size.
  EXPECT_FALSE(cipher.SetKey(key, 24, false)) << "AES-128 only";
  EXPECT_FALSE(cipher.SetKey(nullptr, 16, false));
  EXPECT_TRUE(cipher.SetKey(key, 16, true));
  EXPECT_NE(cipher.GetKey(), key) << "copied";
  // Zero bytes or zero vectors are refused. Thirty-two bytes over 2 vectors gives 16 bytes per
  // vector, as GetIVLength confirms.
  EXPECT_FALSE(cipher.SetIVs(ivs, 0, 1));
  EXPECT_FALSE(cipher.SetIVs(ivs, 32, 0));
  EXPECT_TRUE(cipher.SetIVs(ivs, 32, 2));
  EXPECT_EQ(cipher.GetIVLength(), 16u);
  // An index past the two vectors leaves the selection at 0.
  cipher.SelectIV(5);
  EXPECT_EQ(cipher.GetSelectedIV(), 0u);
  cipher.SelectIV(1);
  // With 1 selected, asking for index 0 with true gives the same pointer as asking for index 1
  // with false. Index 2 is past the end and gives null.
  EXPECT_EQ(cipher.GetIV(0, true), cipher.GetIV(1, false));
  EXPECT_EQ(cipher.GetIV(2, false), nullptr);
  EXPECT_TRUE(cipher.Shutdown());
  EXPECT_FALSE(cipher.Shutdown());
  EXPECT_EQ(cipher.GetKey(), nullptr);
  // A core that was given an unsupported length processes nothing.
  CRijndael core;
  // The core does not accept 20 as a key length, so it stays uninitialised and the Decrypt below
  // leaves the data unchanged.
  core.MakeKey(key, key, 20, 16);
  EXPECT_FALSE(core.IsInitialised());
  uint8_t data[4] = {9, 9, 9, 9};
  core.Decrypt(data, 4, data, CRijndael::kCfb);
  EXPECT_EQ(data[0], 9);
}

// Writes two lowercase digits per byte, high nibble first, so 0x9b becomes "9b".
std::string Hex(const uint8_t* bytes, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string Digest(const std::vector<uint8_t>& data) {
  uint8_t digest[16];
  EXPECT_TRUE(CFileHash::HashBuffer(data.data(), static_cast<uint32_t>(data.size()), digest));
  return Hex(digest, 16);
}

// MD5 (OpenSSL) with each of its four output words byte-reversed.
std::string ReversedMd5(const std::vector<uint8_t>& data) {
  uint8_t md5[16];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), md5, &length, EVP_md5(), nullptr);
  uint8_t reversed[16];
  // Reverses each 4-byte group. Output bytes 0 to 3 come from md5[3], md5[2], md5[1] and md5[0],
  // and output byte 5 comes from md5[6].
  for (int i = 0; i < 16; ++i) reversed[i] = md5[(i / 4) * 4 + 3 - i % 4];
  return Hex(reversed, 16);
}

TEST(DigestTest, WorkedValues) {
  EXPECT_EQ(Digest({'a', 'b', 'c'}), "98500190b04fd23c7d3f96d6727fe128");
  EXPECT_EQ(Digest(std::vector<uint8_t>(64, 'a')), "d4dd5c284b2decf7d8564d4ee79b0bb3");
  EXPECT_NE(Digest(std::vector<uint8_t>(64, 'a')), ReversedMd5(std::vector<uint8_t>(64, 'a')));
  EXPECT_EQ(Digest(std::vector<uint8_t>(62, 'a')), ReversedMd5(std::vector<uint8_t>(62, 'a')));
  EXPECT_EQ(Digest(std::vector<uint8_t>(65, 'a')), ReversedMd5(std::vector<uint8_t>(65, 'a')));
}

// Tails of 1 to 62 bytes agree with byte-reversed MD5 at every length; 63 and
// 64 follow the container's own one-block finishing.
TEST(DigestTest, AgreesWithReversedMd5ExceptForTailsOf63And64) {
  for (size_t length = 1; length <= 300; ++length) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    // A tail of 0 means whole blocks, for example 128 bytes. A tail of 63 is one byte short of a
    // block. Lengths 1 to 300 reach every tail size.
    const size_t tail = length % 64;
    if (tail == 63 || tail == 0) {
      EXPECT_NE(Digest(data), ReversedMd5(data)) << length;
    } else {
      EXPECT_EQ(Digest(data), ReversedMd5(data)) << length;
    }
  }
}

TEST(DigestTest, RefusesWhatItCannotDigest) {
  uint8_t digest[16];
  const uint8_t data[1] = {0};
  EXPECT_FALSE(CFileHash::HashBuffer(nullptr, 1, digest));
  EXPECT_FALSE(CFileHash::HashBuffer(data, 0, digest));
  EXPECT_FALSE(CFileHash::HashBuffer(data, 1, nullptr));
  EXPECT_FALSE(CFileHash::HashBuffer(data, kMaxDigestLength + 1, digest));
  Md5State state;
  // Md5Init has the same limit: one past it gives kDigestErrorTooLong, and the limit itself gives
  // 0.
  EXPECT_EQ(Md5Init(state, kMaxDigestLength + 1), kDigestErrorTooLong);
  EXPECT_EQ(Md5Init(state, kMaxDigestLength), 0);
}

}  // namespace
