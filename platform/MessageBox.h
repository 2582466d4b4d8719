#pragma once
// Message boxes, the default beep and the hard exit. Under SDL's dummy video
// driver a box prints its caption and text to standard error and answers at
// once.
#include <cstdint>

struct WindowImpl;
using HWND = WindowImpl*;

enum : uint32_t {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

int MessageBox(HWND owner, const char16_t* text, const char16_t* caption, uint32_t flags);
// The platform's default beep.
void MessageBeep();
// Ends the process at once with the code, without static destructors.
[[noreturn]] void ExitProcessNow(int code);
