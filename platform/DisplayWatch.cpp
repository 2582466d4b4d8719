// A display that fails under the running game. The display library's own
// handlers end the process from inside whatever call met the failure, with
// threads still running; these only take note, so that the game closes in
// order through its message loop, and leave the connection alone from then on.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>

#include "platform/Internal.h"

namespace {

std::atomic<bool> g_lost{false};

void Lose(const char* why) {
  if (!g_lost.exchange(true)) {
    std::fprintf(stderr, "[Display] %s; the game closes.\n", why);
    std::fflush(stderr);
  }
}

int OnProtocolError(Display*, XErrorEvent* error) {
  char why[80];
  std::snprintf(why, sizeof why, "The display reported error %d on request %d.%d",
                int(error->error_code), int(error->request_code), int(error->minor_code));
  Lose(why);
  return 0;
}

int OnConnectionError(Display*) {
  Lose("The connection to the display was lost");
  return 0;
}

// Returning leaves the connection dead: every later call on it fails at once.
void OnConnectionErrorExit(Display*, void*) {}

}  // namespace

bool IsDisplayLost() { return g_lost.load(); }

void platform_internal::WatchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  XSetErrorHandler(OnProtocolError);
  XSetIOErrorHandler(OnConnectionError);
  XSetIOErrorExitHandler(info.info.x11.display, OnConnectionErrorExit, nullptr);
}
