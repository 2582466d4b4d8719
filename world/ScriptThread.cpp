#include "world/ScriptThread.h"

namespace {

// Thrown at a stop request; only the thread function catches it.
struct ScriptStop {};

thread_local CScriptThread* t_current = nullptr;

}  // namespace

bool CScriptThread::Start(std::function<int()> handler) {
  if (Exists()) return false;
  for (CEvent* event : {&m_run, &m_quit, &m_detached, &m_done, &m_wantResync, &m_resume, &m_window,
                        &m_stillWaiting}) {
    event->Reset();
  }
  m_loopEnded = false;
  m_scriptDetached = false;
  m_handler = std::move(handler);
  return m_thread.Start([this] { ThreadProc(); });
}

void CScriptThread::Stop() {
  if (!Exists()) return;
  m_quit.Set();
  m_thread.Join();
}

CScriptThread::HandBack CScriptThread::Run() {
  m_run.Set();
  return AwaitHandBack();
}

bool CScriptThread::OpenWindow(HandBack& handBack) {
  m_window.Set();
  CEvent* answers[] = {&m_wantResync, &m_stillWaiting};
  if (WaitForEvents(answers, 2, INFINITE) != 0) return false;
  m_resume.Set();
  handBack = AwaitHandBack();
  return true;
}

CScriptThread::HandBack CScriptThread::AwaitHandBack() {
  CEvent* events[] = {&m_detached, &m_done};
  return WaitForEvents(events, 2, INFINITE) == 0 ? HANDBACK_DETACHED : HANDBACK_DONE;
}

CScriptThread* CScriptThread::Current() { return t_current; }

void CScriptThread::Detach() {
  if (m_scriptDetached) return;
  m_scriptDetached = true;
  m_detached.Set();
}

bool CScriptThread::PollInWindow(const std::function<bool()>& condition) {
  AwaitWindow();
  if (!condition()) {
    m_stillWaiting.Set();
    return false;
  }
  RequestResync();
  return true;
}

void CScriptThread::Resync() {
  if (!m_scriptDetached) return;
  AwaitWindow();
  RequestResync();
}

void CScriptThread::AwaitWindow() { Wait(m_window); }

void CScriptThread::RequestResync() {
  m_wantResync.Set();
  Wait(m_resume);
  m_scriptDetached = false;
}

void CScriptThread::Wait(CEvent& event) {
  CEvent* events[] = {&m_quit, &event};
  if (WaitForEvents(events, 2, INFINITE) == 0) throw ScriptStop{};
}

void CScriptThread::ThreadProc() {
  t_current = this;
  try {
    for (;;) {
      Wait(m_run);
      const int result = m_handler();
      // A handler that returns in the middle of a wait first takes its
      // hand-back, so the main thread is never left waiting for an answer.
      Resync();
      if (result == 0) m_loopEnded = true;
      m_done.Set();
      if (result == 0) break;
    }
    // The loop has ended: only a stop request is left to wait for.
    m_quit.Wait();
  } catch (const ScriptStop&) {
  }
  t_current = nullptr;
}
