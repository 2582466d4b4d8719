#include "platform/Threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// All events share one lock, so that a wait on several events sees every
// change; each wait has a condition of its own, which the events it waits on
// know while it waits. There are few threads and few events. Never
// destroyed: whatever ends the process (a library calling exit from inside a
// call, say) may do so while threads still wait.
std::mutex& EventsLock() {
  static std::mutex* const lock = new std::mutex;
  return *lock;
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
  std::lock_guard<std::mutex> guard(EventsLock());
  m_signalled = true;
  // Under the lock: a woken wait may end and take its condition with it.
  for (std::condition_variable* waiter : m_waiters) waiter->notify_one();
}

void CEvent::Reset() {
  std::lock_guard<std::mutex> guard(EventsLock());
  m_signalled = false;
}

bool CEvent::Wait(uint32_t timeoutMs) {
  CEvent* self = this;
  return WaitForEvents(&self, 1, timeoutMs) == 0;
}

int WaitForEvents(CEvent* const* events, int count, uint32_t timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock<std::mutex> guard(EventsLock());
  // Consumes the lowest signalled event.
  auto take = [&] {
    for (int i = 0; i < count; ++i) {
      if (events[i] != nullptr && events[i]->m_signalled) {
        events[i]->m_signalled = false;
        return i;
      }
    }
    return WAIT_TIMEOUT;
  };
  int taken = take();
  if (taken != WAIT_TIMEOUT || timeoutMs == 0) return taken;
  std::condition_variable changed;
  for (int i = 0; i < count; ++i) {
    if (events[i] != nullptr) events[i]->m_waiters.push_back(&changed);
  }
  for (;;) {
    bool timedOut = false;
    if (timeoutMs == INFINITE) {
      changed.wait(guard);
    } else {
      timedOut = changed.wait_until(guard, deadline) == std::cv_status::timeout;
    }
    // A signal may have come with the timeout: it still counts.
    taken = take();
    if (taken != WAIT_TIMEOUT || timedOut) break;
  }
  for (int i = 0; i < count; ++i) {
    if (events[i] != nullptr) std::erase(events[i]->m_waiters, &changed);
  }
  return taken;
}
