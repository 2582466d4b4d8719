#pragma once
// Threads, auto-reset events and waits. A thread is always joined; nothing is
// suspended or killed by force: threads stop at their own waits.
#include <cstdint>
#include <functional>
#include <thread>

constexpr uint32_t INFINITE = 0xFFFFFFFF;
constexpr int WAIT_TIMEOUT = -1;

class CThread {
 public:
  CThread() = default;
  ~CThread() { Join(); }
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;

  bool Start(std::function<void()> body);
  void Join();
  bool IsRunning() const { return m_thread.joinable(); }

 private:
  std::thread m_thread;
};

// An auto-reset event: a successful wait consumes the signal.
class CEvent {
 public:
  CEvent() = default;
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;

  void Set();
  void Reset();
  // Waits for this event; true when signalled, false on timeout.
  bool Wait(uint32_t timeoutMs = INFINITE);

 private:
  friend int WaitForEvents(CEvent* const* events, int count, uint32_t timeoutMs);
  bool m_signalled = false;  // guarded by the events' shared lock
};

// Waits for any of one to three events (real time). The lowest index that
// is signalled wins and is reset; returns its index or WAIT_TIMEOUT.
int WaitForEvents(CEvent* const* events, int count, uint32_t timeoutMs);
