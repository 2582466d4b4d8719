#include "platform/Threads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// A thread in a wait: the events it waits for and a condition of its own,
// both on its stack while it is linked in.
struct Waiter {
  CEvent* const* events;
  int count;
  std::condition_variable wake;
  Waiter* next;
};

// All events share one lock, so that a wait on several events sees every
// change; a signal wakes only the threads that wait for that event.
struct Shared {
  std::mutex lock;
  Waiter* waiters = nullptr;  // guarded by lock
};

// Never destroyed: whatever ends the process (a library calling exit from
// inside a call, say) may do so while threads still wait.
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
  std::lock_guard<std::mutex> guard(shared.lock);
  m_signalled = true;
  // Notified under the lock: a waiter unlinks itself only under it, so its
  // condition is still there.
  for (Waiter* w = shared.waiters; w != nullptr; w = w->next) {
    for (int i = 0; i < w->count; ++i) {
      if (w->events[i] == this) {
        w->wake.notify_one();
        break;
      }
    }
  }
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
  // Takes the signal of the lowest signalled event; its index or -1.
  auto takeSignal = [&] {
    for (int i = 0; i < count; ++i) {
      if (events[i] != nullptr && events[i]->m_signalled) {
        events[i]->m_signalled = false;
        return i;
      }
    }
    return -1;
  };
  int taken = takeSignal();
  if (taken >= 0 || timeoutMs == 0) return taken >= 0 ? taken : WAIT_TIMEOUT;
  Waiter self{events, count, {}, shared.waiters};
  shared.waiters = &self;
  bool timedOut = false;
  while ((taken = takeSignal()) < 0 && !timedOut) {
    if (timeoutMs == INFINITE) {
      self.wake.wait(guard);
    } else {
      // One last look after a timeout: a signal may have come with it.
      timedOut = self.wake.wait_until(guard, deadline) == std::cv_status::timeout;
    }
  }
  Waiter** link = &shared.waiters;
  while (*link != &self) link = &(*link)->next;
  *link = self.next;
  return taken >= 0 ? taken : WAIT_TIMEOUT;
}
