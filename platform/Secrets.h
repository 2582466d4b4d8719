#pragma once
// The key of the enciphered text archive: the 16-character key text and the
// 16-byte initialisation vector. They come from the PEMBLET_TEXT_KEY setting
// ("KEYTEXT:VECTOR", the 16 key characters, a colon and the vector as 32 hex
// digits), with the shipped archive's values when it is unset. The value is
// never logged and never written anywhere.
#include <cstdint>

struct TextArchiveKey {
  char keyText[17];  // 16 characters and a NUL
  uint8_t iv[16];
};

// False (and the key zeroed) when the setting is present but malformed.
bool GetTextArchiveKey(TextArchiveKey& out);

// The parser behind it, for a setting's value.
bool ParseTextArchiveKey(const char* value, TextArchiveKey& out);

// Overwrites the key with zeros once it has been used.
void ClearTextArchiveKey(TextArchiveKey& key);
