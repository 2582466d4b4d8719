/*
 * Shows message boxes through SDL. When the display is headless, or when SDL fails to show the
 * box, the caption and text go to standard error and the first button's answer is returned. Also
 * provides the beep and the hard exit, which flushes the frame dump and stdio first.
 */
#include "platform/MessageBox.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/Internal.h"
#include "platform/Text.h"

int MessageBox(HWND, const char16_t* text, const char16_t* caption, uint32_t flags) {
  const std::string utf8Text = WideToUtf8(text != nullptr ? text : u"");
  const std::string utf8Caption = WideToUtf8(caption != nullptr ? caption : u"");
  // The low nibble selects the buttons, the next one the icon. Question and information icons both
  // map to SDL's information box.
  const uint32_t buttons = flags & 0xF;
  // IDYES for a yes/no box, IDOK for every other box, OK/Cancel included.
  const int first = buttons == MB_YESNO ? IDYES : IDOK;
  if (platform_internal::IsHeadless()) {
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
    std::fflush(stderr);
    return first;
  }
  const uint32_t icon = flags & 0xF0;
  const Uint32 sdlFlags = icon == MB_ICONSTOP          ? SDL_MESSAGEBOX_ERROR
                          : icon == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                                       : SDL_MESSAGEBOX_INFORMATION;
  SDL_MessageBoxButtonData buttonData[2] = {};
  int count = 1;
  if (buttons == MB_YESNO) {
    buttonData[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
    buttonData[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
    count = 2;
  } else if (buttons == MB_OKCANCEL) {
    buttonData[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
    buttonData[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
    count = 2;
  } else {
    // A lone OK button takes both Return and Escape, so either key closes the box.
    buttonData[0] = {
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
        "OK"};
  }
  const SDL_MessageBoxData data = {
      sdlFlags, nullptr, utf8Caption.c_str(), utf8Text.c_str(), count, buttonData, nullptr};
  int answer = first;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
    return first;
  }
  return answer;
}

void MessageBeep() {
  std::fputs(isatty(STDERR_FILENO) ? "\a" : "[beep]\n", stderr);
  std::fflush(stderr);
}

void ExitProcessNow(int code) {
  platform_internal::FlushFrameDump();
  std::fflush(stdout);
  std::fflush(stderr);
  // _exit runs no atexit handlers or static destructors, hence the flushes above. The exit status
  // keeps only the low byte.
  _exit(code & 0xFF);
}
