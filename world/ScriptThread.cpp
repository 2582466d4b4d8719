#include "world/ScriptThread.h"

#include <cstdio>
#include <exception>
#include <string>

#include "base/FatalError.h"
#include "platform/Text.h"
#include "world/RoomRules.h"

namespace {

// Thrown at a stop request; only the thread function catches it.
struct ScriptStop {};

thread_local CScriptThread* t_current = nullptr;
// Open CScriptCleanup scopes of the calling script thread.
thread_local int t_cleanupDepth = 0;
// Exceptions in flight when the innermost open cleanup scope began (none
// outside one): a wait throws only when no more are, for a wait that runs
// while something unwinds is in a destructor and must not throw.
thread_local int t_cleanupUnwinding = 0;

#ifndef NDEBUG
uint32_t g_handBackLimitMs = 10000;
#endif

}  // namespace

#ifndef NDEBUG
void CScriptThread::SetHandBackLimit(uint32_t ms) { g_handBackLimitMs = ms; }
#endif

bool CScriptThread::Start(std::function<int()> handler, uint32_t roomId, const char* role) {
  if (Exists()) return false;
  for (CEvent* event : {&m_run, &m_quit, &m_detached, &m_done, &m_wantResync, &m_resume, &m_window,
                        &m_stillWaiting, &m_ended}) {
    event->Reset();
  }
  m_loopEnded = false;
  m_resyncWanted = false;
  m_scriptDetached = false;
  m_windowOpen = false;
  m_stopped = false;
  m_stopHeld = false;
  m_failure.clear();
  m_handler = std::move(handler);
  m_roomId = roomId;
  m_role = role;
  return m_thread.Start([this] { ThreadProc(); });
}

void CScriptThread::Stop() {
  if (!Exists()) return;
  m_quit.Set();
  AwaitScript(&m_ended, nullptr, "did not end after its stop");
  m_thread.Join();
  m_resyncWanted = false;
  if (!m_failure.empty()) Fail();
}

CScriptThread::HandBack CScriptThread::Run() {
  m_run.Set();
  return AwaitHandBack();
}

bool CScriptThread::PollWindow() {
  if (m_resyncWanted) return true;
  m_window.Set();
  m_resyncWanted = AwaitScript(&m_wantResync, &m_stillWaiting, "did not answer its window") == 0;
  return m_resyncWanted;
}

CScriptThread::HandBack CScriptThread::GrantResync() {
  m_resyncWanted = false;
  m_resume.Set();
  return AwaitHandBack();
}

CScriptThread::HandBack CScriptThread::AwaitHandBack() {
  const int which = AwaitScript(&m_detached, &m_done, "neither returned nor waited");
  if (!m_failure.empty()) Fail();
  return which == 0 ? HANDBACK_DETACHED : HANDBACK_DONE;
}

void CScriptThread::Fail() {
  // Reported on the main thread: the fatal error's handler tears the game
  // down, and on the way it stops this script thread, which has ended; the
  // failure is reported once. The failed thread has handed its failure over
  // and is ending: it is joined first, so that no thread is left behind.
  m_thread.Join();
  char room[32];
  std::snprintf(room, sizeof room, "room 0x%X: ", static_cast<unsigned>(m_roomId));
  const std::u16string text = Utf8ToWide(room + m_failure);
  m_failure.clear();
  ReportFatalError(text.c_str());
}

int CScriptThread::AwaitScript(CEvent* first, CEvent* second, const char* failure) {
  CEvent* events[] = {first, second};
#ifdef NDEBUG
  (void)failure;
  return WaitForEvents(events, 2, INFINITE);
#else
  // A script that keeps the main thread waiting this long has broken the
  // rules for room code: the frame loop would hang for good.
  const int which = WaitForEvents(events, 2, g_handBackLimitMs);
  ROOM_RULE(which != WAIT_TIMEOUT, m_roomId,
            std::string("the ") + m_role + " " + failure + " within " +
                std::to_string(g_handBackLimitMs) + " ms");
  return which;
#endif
}

CScriptThread* CScriptThread::Current() { return t_current; }

void CScriptThread::Detach() {
  if (m_scriptDetached) return;
  m_scriptDetached = true;
  m_detached.Set();
}

bool CScriptThread::PollInWindow(const std::function<bool()>& condition) {
  if (!Wait(m_window)) return true;
  m_windowOpen = true;
  bool holds = false;
  try {
    holds = condition();
  } catch (...) {
    // The handler may catch it and wait again: it does so attached, with
    // the main thread no longer waiting for this window's answer.
    Resync();
    throw;
  }
  if (holds) return true;
  m_windowOpen = false;
  m_stillWaiting.Set();
  return false;
}

void CScriptThread::Resync() {
  if (!m_scriptDetached) return;
  if (!m_windowOpen && !Wait(m_window)) return;
  m_windowOpen = false;
  m_wantResync.Set();
  if (Wait(m_resume)) m_scriptDetached = false;
}

bool CScriptThread::Wait(CEvent& event) {
  if (!m_stopped) {
    CEvent* events[] = {&m_quit, &event};
    if (WaitForEvents(events, 2, INFINITE) == 1) return true;
    m_stopped = true;
  }
  // A stop stays requested: every wait unwinds the handler, or the cleanup
  // scope it is in, which ends there. A destructor that runs while the
  // handler or the cleanup scope unwinds must not throw: its wait ends at
  // once.
  const int unwinding = std::uncaught_exceptions();
  if (unwinding != t_cleanupUnwinding) return false;
  if (t_cleanupDepth > 0 && unwinding == 0) m_stopHeld = true;
  throw ScriptStop{};
}

void CScriptThread::ThreadProc() {
  t_current = this;
  try {
    for (;;) {
      Wait(m_run);
      const int result = m_handler();
      if (m_stopped) {
        ROOM_RULE(m_stopHeld, m_roomId,
                  std::string("the ") + m_role + " returned after its stop instead of unwinding");
        break;
      }
      if (result == 0) m_loopEnded = true;
      m_done.Set();
      if (result == 0) break;
    }
    // The loop has ended: only a stop request is left to wait for.
    if (!m_stopped) m_quit.Wait();
  } catch (const ScriptStop&) {
  } catch (const std::exception& error) {
    m_failure = std::string("the ") + m_role + " threw: " + error.what();
  } catch (...) {
    m_failure = std::string("the ") + m_role + " threw something unknown";
  }
  t_current = nullptr;
  // The main thread waits for a hand-back (or for the end, after a stop) and
  // reports the failure.
  if (!m_failure.empty()) m_done.Set();
  m_ended.Set();
}

void CScriptCleanup::Run(const std::function<void()>& cleanup) {
  struct Depth {
    Depth() : outerUnwinding(t_cleanupUnwinding) {
      ++t_cleanupDepth;
      t_cleanupUnwinding = std::uncaught_exceptions();
    }
    ~Depth() {
      --t_cleanupDepth;
      t_cleanupUnwinding = outerUnwinding;
    }
    const int outerUnwinding;
  } depth;
  try {
    cleanup();
  } catch (const ScriptStop&) {
  }
}
