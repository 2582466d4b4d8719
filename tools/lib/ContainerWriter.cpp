/*
 * Builds the enciphered container in memory: a 24-byte header with magic, length and digest, then
 * the plaintext enciphered with the given key and vector. WriteContainer writes those bytes to a
 * file.
 */
#include "tools/lib/ContainerWriter.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "resources/Cipher.h"
#include "resources/FileHash.h"

namespace tools {

std::vector<uint8_t> BuildContainer(const std::vector<uint8_t>& plaintext, const uint8_t key[16],
                                    const uint8_t iv[16]) {
  const auto length = static_cast<uint32_t>(plaintext.size());
  std::vector<uint8_t> out(24 + plaintext.size(), 0);
  const uint32_t magic = 0xA6B856C2;
  // The magic and the plaintext length are stored little-endian at bytes 0 and 4.
  for (int i = 0; i < 4; ++i) {
    out[i] = static_cast<uint8_t>(magic >> (8 * i));
    out[4 + i] = static_cast<uint8_t>(length >> (8 * i));
  }
  // The digest fills bytes 8 to 23, so the ciphertext starts at 24.
  CFileHash::HashBuffer(plaintext.data(), length, out.data() + 8);
  CAesCipher cipher;
  cipher.Init();
  cipher.SetKey(key, 16, true);
  cipher.SetIVs(iv, 16, 1);
  cipher.SelectIV(0);
  CipherRecord record;
  uint32_t written = 0;
  // The ciphertext goes straight into the output after the header; the written count and record
  // are not read afterwards.
  cipher.Encrypt(plaintext.data(), length, out.data() + 24, written, record);
  return out;
}

bool WriteContainer(const std::string& path, const std::vector<uint8_t>& plaintext,
                    const uint8_t key[16], const uint8_t iv[16]) {
  const std::vector<uint8_t> bytes = BuildContainer(plaintext, key, iv);
  return WriteWholeFile(Utf8ToWide(path), bytes.data(), bytes.size());
}

}  // namespace tools
