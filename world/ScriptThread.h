#pragma once
// One of a room's two script threads and its hand-over with the main thread.
//
// The main thread hands the thread a handler run (Run) and waits until the
// handler returns (Done) or detaches to wait for the world (Detached). A
// detached script waits for a window: once per tick the main thread opens
// one and waits while the script looks at the world, and the script answers
// that it goes on waiting or that it wants to resynchronise. A resync is
// granted in the same window (Resume), and the main thread then waits again
// for Done or Detached. So exactly one side runs game code at any time, and
// a detached script reads the world only while the main thread waits.
//
// A stop request wakes the thread at whatever wait it is in; it unwinds to
// its thread function (destructors run) and is joined.
#include <functional>

#include "platform/Threads.h"

class CScriptThread {
 public:
  enum HandBack { HANDBACK_DETACHED, HANDBACK_DONE };

  CScriptThread() = default;
  ~CScriptThread() { Stop(); }
  CScriptThread(const CScriptThread&) = delete;
  CScriptThread& operator=(const CScriptThread&) = delete;

  // Main thread. Starts an idle thread with fresh events unless one exists.
  bool Start(std::function<int()> handler);
  // Stops and joins the thread, if any.
  void Stop();
  bool Exists() const { return m_thread.IsRunning(); }
  // Whether the thread takes handler runs: it exists and no handler has
  // returned 0 (which ends its loop).
  bool Accepts() const { return Exists() && !m_loopEnded; }
  // Hands over one handler run and waits until it returns or detaches.
  HandBack Run();
  // Opens the window of a detached script. True when the script asked to
  // resynchronise: it then runs again, and the result tells how it handed
  // back.
  bool OpenWindow(HandBack& handBack);

  // Script side: the script thread the caller runs on, or null.
  static CScriptThread* Current();
  void Detach();
  // Detached: waits for the next window and reports whether the condition
  // holds; true only once the thread has been handed control back.
  bool PollInWindow(const std::function<bool()>& condition);
  // Detached: waits for the next window and for the hand-back.
  void Resync();

 private:
  void ThreadProc();
  HandBack AwaitHandBack();
  void AwaitWindow();
  void RequestResync();
  void Wait(CEvent& event);

  CEvent m_run;
  CEvent m_quit;
  CEvent m_detached;
  CEvent m_done;
  CEvent m_wantResync;
  CEvent m_resume;
  CEvent m_window;
  CEvent m_stillWaiting;
  CThread m_thread;
  std::function<int()> m_handler;
  // Written by the script before it signals Done, read by the main thread
  // after it saw Done.
  bool m_loopEnded = false;
  // Touched by the script thread only.
  bool m_scriptDetached = false;
};
