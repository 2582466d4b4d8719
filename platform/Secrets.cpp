/*
 * Supplies the text archive's key text and 16-byte IV: parsed from PEMBLET_TEXT_KEY when that
 * variable is set, or else taken from the built-in defaults.
 */
#include "platform/Secrets.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char kDefaultKeyText[] = "Tq4vWz0rXb7nKe2s";
constexpr uint8_t kDefaultIv[16] = {0x5a, 0x17, 0xc3, 0xe0, 0x9b, 0x44, 0xd2, 0xf6,
                                    0x0e, 0x88, 0x71, 0xac, 0x35, 0xbd, 0x69, 0x24};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ClearTextArchiveKey(TextArchiveKey& key) {
  // Through a volatile pointer, so the clearing is not optimised away.
  volatile uint8_t* bytes = reinterpret_cast<volatile uint8_t*>(&key);
  for (size_t i = 0; i < sizeof key; ++i) bytes[i] = 0;
}

bool ParseTextArchiveKey(const char* value, TextArchiveKey& out) {
  // Cleared first, so any rejection leaves out all zero.
  ClearTextArchiveKey(out);
  // The value must be 49 characters: 16 key characters, a colon, then 32 hex digits for the IV.
  if (value == nullptr || std::strlen(value) != 16 + 1 + 32 || value[16] != ':') return false;
  for (int i = 0; i < 16; ++i) {
    const int high = HexDigit(value[17 + 2 * i]);
    const int low = HexDigit(value[18 + 2 * i]);
    if (high < 0 || low < 0) {
      ClearTextArchiveKey(out);
      return false;
    }
    // The high digit comes first: "a5" gives 165.
    out.iv[i] = static_cast<uint8_t>(high * 16 + low);
  }
  // The key text is taken as it stands, without checking its characters, and terminated after 16
  // bytes.
  std::memcpy(out.keyText, value, 16);
  out.keyText[16] = '\0';
  return true;
}

bool GetTextArchiveKey(TextArchiveKey& out) {
  const char* value = std::getenv("PEMBLET_TEXT_KEY");
  // A set variable is used even when it is malformed; parsing then fails, with no fallback to the
  // defaults.
  if (value != nullptr) return ParseTextArchiveKey(value, out);
  // This copies the terminator too, 17 bytes in all.
  std::memcpy(out.keyText, kDefaultKeyText, sizeof kDefaultKeyText);
  std::memcpy(out.iv, kDefaultIv, sizeof kDefaultIv);
  return true;
}
