// The system's requests to end the program.
#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>

#include "platform/Window.h"

namespace {

// The requests are blocked in every thread and read from a descriptor of
// their own, where they wait until the main thread looks: a handler may run
// on whatever thread the system picks, and under a sanitizer's runtime only
// at the point that runtime chooses, so a request could go unseen.
int g_requests = -1;
// Set once a request has been read, and for good.
std::atomic<bool> g_endRequested{false};

sigset_t EndSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
  return set;
}

}  // namespace

void HandleEndSignals() {
  // SDL would otherwise turn SIGINT and SIGTERM into its own quit event,
  // which is only seen while events are polled.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Blocked before any thread starts, so that every thread inherits it.
  const sigset_t set = EndSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  g_requests = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

bool IsEndRequested() {
  if (g_endRequested.load()) return true;
  signalfd_siginfo info{};
  if (g_requests >= 0 && read(g_requests, &info, sizeof info) == ssize_t(sizeof info)) {
    g_endRequested.store(true);
  }
  return g_endRequested.load();
}
