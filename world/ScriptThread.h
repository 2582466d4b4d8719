#pragma once
// One of a room's two script threads and its hand-over with the main thread.
//
// The main thread hands the thread a handler run (Run) and waits until the
// handler returns (Done) or detaches to wait for the world (Detached). A
// detached script waits for a window: the main thread opens one and waits
// while the script looks at the world, and the script answers that it goes
// on waiting or that it wants to resynchronise. A wanted resync is granted
// (Resume) by the main thread when it is ready to run the script again, and
// the main thread then waits again for Done or Detached. So exactly one side
// runs game code at any time, and a detached script reads the world only
// while the main thread waits.
//
// A stop request wakes the thread at whatever wait it is in, and it stays:
// every later wait of the thread throws too, so the handler unwinds to the
// thread function (destructors run) and the thread is joined. Inside a
// CScriptCleanup scope the stop ends the scope instead; a wait reached
// while the thread already unwinds (the handler or a cleanup scope) returns
// at once instead of throwing. Anything else a handler throws is a fatal error, which the
// main thread reports naming the room.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Threads.h"

class CScriptThread {
 public:
  enum HandBack { HANDBACK_DETACHED, HANDBACK_DONE };

  CScriptThread() = default;
  ~CScriptThread() { Stop(); }
  CScriptThread(const CScriptThread&) = delete;
  CScriptThread& operator=(const CScriptThread&) = delete;

  // Main thread. Starts an idle thread with fresh events unless one exists;
  // the room and the role ("event script", "line hook") name it in the
  // message of a broken rule for room code.
  bool Start(std::function<int()> handler, uint32_t roomId, const char* role);
  // Stops and joins the thread, if any.
  void Stop();
  bool Exists() const { return m_thread.IsRunning(); }
  // Whether the thread takes handler runs: it exists and no handler has
  // returned 0 (which ends its loop).
  bool Accepts() const { return Exists() && !m_loopEnded; }
  // Hands over one handler run and waits until it returns or detaches.
  HandBack Run();
  // Opens the window of a detached script, unless it already wants to
  // resynchronise. True when it wants to: it then waits for GrantResync.
  bool PollWindow();
  // Whether the script asked to resynchronise and waits for GrantResync.
  bool WantsResync() const { return m_resyncWanted; }
  // Lets a script that wants to resynchronise run again and waits until it
  // returns or detaches.
  HandBack GrantResync();

  // Script side: the script thread the caller runs on, or null.
  static CScriptThread* Current();
  void Detach();
  // Detached: waits for the next window and looks at the condition. True
  // when it holds, with the window still open for Resync to answer, or when
  // the thread is stopped and must not throw. A condition that throws is
  // rethrown once the script has resynchronised.
  bool PollInWindow(const std::function<bool()>& condition);
  // Detached: asks to resynchronise in the open window (else in the next
  // one) and waits until the main thread grants it.
  void Resync();

#ifndef NDEBUG
  // How long the main thread waits for a script to hand back before it
  // reports the room's script as stuck (real time).
  static void SetHandBackLimit(uint32_t ms);
#endif

 private:
  void ThreadProc();
  HandBack AwaitHandBack();
  int AwaitScript(CEvent* first, CEvent* second, const char* failure);
  bool Wait(CEvent& event);
  [[noreturn]] void Fail();

  CEvent m_run;
  CEvent m_quit;
  CEvent m_detached;
  CEvent m_done;
  CEvent m_wantResync;
  CEvent m_resume;
  CEvent m_window;
  CEvent m_stillWaiting;
  CEvent m_ended;
  CThread m_thread;
  std::function<int()> m_handler;
  uint32_t m_roomId = 0;
  const char* m_role = "";
  // Written by the script before it signals Done, read by the main thread
  // after it saw Done.
  bool m_loopEnded = false;
  // Touched by the main thread only: the script asked to resynchronise and
  // waits for the grant.
  bool m_resyncWanted = false;
  // Touched by the script thread only.
  bool m_scriptDetached = false;
  bool m_windowOpen = false;
  bool m_stopped = false;
  // A wait met the stop where it could not throw; the handler may then
  // return instead of unwinding.
  bool m_stopHeld = false;
  // What the handler let out, written by the script before it signals Done
  // and Ended, read by the main thread after it saw either.
  std::string m_failure;
};

// Cleanup code that waits, where nothing may throw out (a destructor): a
// stop that reaches one of its waits ends the cleanup there, and no more of
// it runs but its locals' destructors, whose waits return at once. The stop
// stays requested: the next wait outside throws, and a handler that returns
// first ends its thread.
class CScriptCleanup {
 public:
  CScriptCleanup() = delete;
  static void Run(const std::function<void()>& cleanup);
};
