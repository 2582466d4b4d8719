#include "platform/Threads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// All events share one lock and one condition, so that a wait on several
// events sees every change. There are few threads and few events.
struct Shared {
  std::mutex lock;
  std::condition_variable changed;
};

// Never destroyed: whatever ends the process (a library calling exit from
// inside a call, say) may do so while threads still wait on the condition,
// and destroying a condition waits for its waiters.
Shared& Events() {
  static Shared* const shared = new Shared;
  return *shared;
}

}  // namespace

bool CThread::Start(std::function<void()> body) {
  if (m_thread.joinable() || !body) return false;
  m_thread = std::thread(std::move(body));
  return true;
}

void CThread::Join() {
  if (m_thread.joinable()) m_thread.join();
}

void CEvent::Set() {
  Shared& shared = Events();
  {
    std::lock_guard<std::mutex> guard(shared.lock);
    m_signalled = true;
  }
  shared.changed.notify_all();
}

void CEvent::Reset() {
  std::lock_guard<std::mutex> guard(Events().lock);
  m_signalled = false;
}

bool CEvent::Wait(uint32_t timeoutMs) {
  CEvent* self = this;
  return WaitForEvents(&self, 1, timeoutMs) == 0;
}

int WaitForEvents(CEvent* const* events, int count, uint32_t timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  Shared& shared = Events();
  std::unique_lock<std::mutex> guard(shared.lock);
  for (;;) {
    for (int i = 0; i < count; ++i) {
      if (events[i] != nullptr && events[i]->m_signalled) {
        events[i]->m_signalled = false;
        return i;
      }
    }
    if (timeoutMs == INFINITE) {
      shared.changed.wait(guard);
    } else if (shared.changed.wait_until(guard, deadline) == std::cv_status::timeout) {
      // One last look: a signal may have come with the timeout.
      for (int i = 0; i < count; ++i) {
        if (events[i] != nullptr && events[i]->m_signalled) {
          events[i]->m_signalled = false;
          return i;
        }
      }
      return WAIT_TIMEOUT;
    }
  }
}
