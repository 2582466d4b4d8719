#pragma once
// The base class of the forty rooms. An entered room owns two script
// threads: the event thread runs OnEvent (and then the global item script)
// on every frame's event, the hook thread runs the line hooks. Room scripts
// are coroutines of the frame loop: the main thread hands control to a
// script thread at the room's tick and waits until the handler returns or
// waits for the world; only one side runs game code at any time.
//
// Rules for room code:
// - Every wait goes through WaitUntil or ScriptSleep; a script never sleeps
//   or spins by itself, and touches nothing between Detach and Resync.
// - OnEvent returns 0 only in the call in which it requested a room change
//   (CRoomManager::GotoRoom) or the menu with pause mode 1; the line hooks
//   return 1.
// - A waiting script may be stopped (the room is left, or paused in mode 1):
//   its wait then does not return, the handler is unwound with its
//   destructors run. Room code must not catch everything (`catch (...)`).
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
  // stops it, Start applies a just-loaded saved game; rooms call them last.
  virtual int Enter();
  virtual int Leave();
  virtual int Start();
  // Event thread.
  virtual int OnEvent(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                      int32_t wy);
  // Hook thread.
  virtual int OnLineAction(int lineIndex, uint32_t textId, int lineKind);
  virtual int OnLineDone(int lineIndex, uint32_t textId, int lineKind);
  // Main thread, every frame once the scripts have handed back (hover
  // feedback); the result is ignored.
  virtual int OnEventSync(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx,
                          int32_t wy);
  // Once at registration: the room's variables, items and music tracks.
  virtual int Define();
  virtual int Shutdown();

  // Main thread.
  int Tick(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx, int32_t wy);
  int PostDialogueHook(const CDialogueHook& hook);
  // Lets the detached scripts look at the world once, outside the tick, so
  // that a script waiting for a flag the main thread has just set sees it
  // before the flag changes again.
  int PollDetachedScripts();
  // pause 1 pauses (mode 1 ends both script threads, any other mode keeps
  // them waiting where they are), 0 resumes (after mode 1 with fresh
  // threads). Only a change of the paused state has an effect.
  int Pause(int pause, int mode);

  // Script threads; on any other thread they do nothing.
  void Detach();
  void Resync();
  // Detach, wait until the condition holds, resync. The condition is looked
  // at once per frame while the main thread waits (only reading), at most
  // every pollMs milliseconds of the game clock.
  void WaitUntil(const std::function<bool()>& condition, uint32_t pollMs);
  // Detach, let ms milliseconds of the game clock pass, resync.
  void ScriptSleep(uint32_t ms);

  void SetOwner(CRoomManager* owner) { m_pOwner = owner; }
  CRoomManager* GetOwner() const { return m_pOwner; }
  CRoomHost* GetHost() const;
  CGameState* GetGameState() const;

  bool IsPaused() const { return m_paused != 0; }
  bool IsEventThreadDetached() const { return m_eventDetached != 0; }
  bool IsHookThreadDetached() const { return m_hookDetached != 0; }

 private:
  void StartThreads();
  void StopThreads();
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
