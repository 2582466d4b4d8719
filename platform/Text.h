#pragma once
// Text conversions. Game strings are UTF-16 (char16_t); archive texts are
// single-byte Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>

std::u16string AnsiToWide(std::string_view ansi);
// UTF-16 to UTF-8, for the platform's own use (paths, messages).
std::string WideToUtf8(std::u16string_view wide);
std::u16string Utf8ToWide(std::string_view utf8);
