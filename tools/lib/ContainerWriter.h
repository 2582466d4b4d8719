#pragma once
// Writes the enciphered container of the text archive: 24-byte header (magic
// 0xA6B856C2, plaintext length N, the container digest of the plaintext),
// then the N plaintext bytes enciphered with AES-128 in CFB mode with 16-byte
// feedback under the given key and initialisation vector.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

std::vector<uint8_t> BuildContainer(const std::vector<uint8_t>& plaintext, const uint8_t key[16],
                                    const uint8_t iv[16]);
bool WriteContainer(const std::string& path, const std::vector<uint8_t>& plaintext,
                    const uint8_t key[16], const uint8_t iv[16]);

}  // namespace tools
