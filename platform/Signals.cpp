// The system's requests to end the program.
#include <SDL.h>
#include <signal.h>

#include <atomic>

#include "platform/Window.h"

namespace {

// Set by the signal handler, once and for good. A lock-free atomic is safe
// to store to from a handler.
std::atomic<bool> g_endRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnEndSignal(int) { g_endRequested.store(true, std::memory_order_relaxed); }

}  // namespace

void HandleEndSignals() {
  // SDL would otherwise turn SIGINT and SIGTERM into its own quit event,
  // which is only seen while events are polled.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

bool IsEndRequested() { return g_endRequested.load(std::memory_order_relaxed); }
