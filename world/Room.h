#pragma once
// The base class of the forty rooms. An entered room owns two script
// threads: the event thread runs OnEvent (and then the global item script)
// on every frame's event, the hook thread runs the line hooks. Room scripts
// are coroutines of the frame loop: the main thread hands control to a
// script thread at the room's tick and waits until the handler returns or
// waits for the world; only one side runs game code at any time.
//
// Rules for room code. Each is enforced by the compiler or, in debug builds,
// by a check that stops the program with a message naming the room.
// 1. A script waits for the world only with WaitUntil or ScriptSleep. They
//    detach the script from the frame loop, look at the condition once a
//    frame while the main thread waits (so it may read any game state), and
//    resynchronise before they return. Detach and Resync are private to
//    them. [compiler]
// 2. A handler hands back promptly: it returns or reaches a wait, and a
//    wait's condition returns, within ten seconds; a script never spins or
//    sleeps by itself while the frame loop waits for it. [debug: the main
//    thread's waits for a script are bounded]
// 3. Only OnEvent, OnLineAction, OnLineDone and what they call (the item
//    script too) run on the script threads and can wait. Anywhere else
//    (Enter, Leave, Start, OnEventSync, Define, Shutdown) a wait returns at
//    once, so it may only be reached with its condition already holding.
//    [debug check]
// 4. OnEvent and the item script return 0 only in the call in which they
//    requested a room change (CRoomManager::GotoRoom) or the menu with pause
//    mode 1; OnLineAction and OnLineDone return 1. [debug check at the next
//    tick]
// 5. A script is stopped when its room is left or paused in mode 1, and when
//    the room is deleted; the stop comes before the room's Leave or
//    destructor runs, so an unwinding script still finds the room's objects.
//    The script's wait throws and the handler unwinds with its destructors
//    run; every later wait of that script throws again (one in a destructor
//    that runs while it unwinds returns at once). A destructor that waits
//    runs that code in CScriptCleanup::Run: nothing may throw out of a
//    destructor, so there a stop ends the cleanup at its wait. The cleanup
//    unwinds from that wait and nothing after it runs, but the destructors
//    of its locals do, and their waits return at once; the cleanup scope
//    returns to its caller, and the next wait outside throws. A handler may
//    clean up in a catch block but must not return after a stop, unless a
//    cleanup scope held the stop back.
//    [debug check]
// 6. A wait's condition may throw: the script resynchronises, then the wait
//    rethrows, so a handler that catches it may wait again. Anything a
//    handler lets out, other than a stop, is a fatal error: the "Fatal
//    Error" box naming the room, and exit code -1.
#include <cstdint>
#include <deque>
#include <functional>

#include "resources/Resource.h"
#include "world/RoomEvent.h"
#include "world/ScriptThread.h"

class CGameState;
class CRoomHost;
class CRoomManager;

class CRoom : public CResource {
 public:
  CRoom();
  ~CRoom() override;

  // The room's slots. The base Enter starts the script machinery, Leave
  // stops it (the room manager has stopped it before), Start applies a
  // just-loaded saved game; rooms call them last.
  virtual int Enter();
  virtual int Leave();
  virtual int Start();
  // Event thread.
  virtual int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                      int32_t wy);
  // Hook thread.
  virtual int OnLineAction(int lineIndex, uint32_t textId, int lineKind);
  virtual int OnLineDone(int lineIndex, uint32_t textId, int lineKind);
  // Main thread, every frame once the scripts have handed back: what
  // follows the frame without waiting (hover feedback, frame cues, clip
  // hand-overs); the result is ignored.
  virtual int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                          int32_t wy);
  // Once at registration: the room's variables, items and music tracks.
  virtual int Define();
  virtual int Shutdown();

  // Main thread.
  int Tick(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx, int32_t wy);
  int PostDialogueHook(const CDialogueHook& hook);
  // pause 1 pauses (mode 1 ends both script threads, any other mode keeps
  // them waiting where they are), 0 resumes (after mode 1 with fresh
  // threads). Only a change of the paused state has an effect.
  int Pause(int pause, int mode);
  // Lets the detached scripts look at the world once more, between two
  // ticks: each looks at its wait's condition, and one whose condition holds
  // runs again at the next tick. The scene calls it after it stopped the
  // hero, before a new walk clears the hero's done flags again. Returns how
  // many scripts will run again; on a script thread, or while the room is
  // paused, it does nothing.
  int PollDetachedScripts();

  // Script threads: wait until the condition holds. The condition is looked
  // at once per frame while the main thread waits, at most every pollMs
  // milliseconds of the game clock.
  void WaitUntil(const std::function<bool()>& condition, uint32_t pollMs);
  // Script threads: let ms milliseconds of the game clock pass.
  void ScriptSleep(uint32_t ms);

  void SetOwner(CRoomManager* owner) { m_pOwner = owner; }
  CRoomManager* GetOwner() const { return m_pOwner; }
  CRoomHost* GetHost() const;
  CGameState* GetGameState() const;

  bool IsPaused() const { return m_paused != 0; }
  bool IsEventThreadDetached() const { return m_eventDetached != 0; }
  bool IsHookThreadDetached() const { return m_hookDetached != 0; }
  // Whether the hook thread still runs the hooks it is handed: a line hook
  // that returned 0 ended it.
  bool TakesLineHooks() const { return m_hookThread.Accepts(); }

 private:
  friend class CRoomManager;

  // The wait helpers' hand-over with the frame loop; on a thread other than
  // the room's script threads they do nothing.
  void Detach();
  void Resync();
  // Main thread: ends both script threads; a waiting script is unwound.
  void StopScripts();
  void StartThreads();
  void ClearThreadFlags();
  CScriptThread* CallerThread();
  int RunEventHandler();
  int RunHookHandler();
  void TickEventThread();
  void TickHookThread();
  void FinishHook();
  void QueueEvent(const CRoomEvent& event);
  bool TakeEvent();
  void QueueDialogueHook(const CDialogueHook& hook);
  bool TakeDialogueHook();

  CRoomManager* m_pOwner = nullptr;
  uint32_t m_eventDetached = 0;
  uint32_t m_hookDetached = 0;
  uint32_t m_paused = 0;
  uint32_t m_pauseMode = 0;
  CScriptThread m_eventThread;
  CRoomEvent m_event;
  CScriptThread m_hookThread;
  CDialogueHook m_hook;
  uint32_t m_hookInProgress = 0;
  std::deque<CRoomEvent> m_eventQueue;
  std::deque<CDialogueHook> m_hookQueue;
};
