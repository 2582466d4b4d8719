#include "world/Room.h"

#include <vector>

#include "platform/Clock.h"
#include "world/GameState.h"
#include "world/RoomHost.h"
#include "world/RoomManager.h"
#include "world/RoomRules.h"

namespace {

// At most this many line hooks wait; a further one drops the oldest.
constexpr size_t kMaxWaitingHooks = 5;

// The talker's answers once a line hook has run.
constexpr int kAnswerBeforeLine = 14;
constexpr int kAnswerAfterLine = 15;

uint32_t DetachedFlag(CScriptThread::HandBack handBack) {
  return handBack == CScriptThread::HANDBACK_DETACHED ? 1 : 0;
}

}  // namespace

CRoom::CRoom() : CResource(RES_ROOM, SUB_ROOM) {}

CRoom::~CRoom() {
  // The room manager stops the scripts before a room is deleted: a script
  // that unwinds may still use what the subclass owned.
  ROOM_RULE(!m_eventThread.Exists() && !m_hookThread.Exists(), GetId(),
            "deleted while its scripts run");
  StopScripts();
}

int CRoom::Enter() {
  m_paused = 0;
  ClearThreadFlags();
  StartThreads();
  return 1;
}

int CRoom::Leave() {
  StopScripts();
  return 1;
}

int CRoom::Start() {
  CGameState* state = GetGameState();
  CRoomHost* host = GetHost();
  if (state == nullptr || host == nullptr || state->TakeRestored(1) == 0) return 1;
  // Rebuild the item objects in the saved order.
  const std::vector<uint32_t> order = state->GetInventory();
  host->RemoveItem(0, 1);
  for (const uint32_t id : order) host->AddItem(id);
  const POINT hero = state->GetHeroPos();
  host->PlaceHero(hero.x, hero.y, state->GetHeroDir());
  const POINT camera = state->GetCameraPos();
  host->SetCameraPos(camera.x, camera.y);
  return 1;
}

// A room that handles no event keeps taking them (0 would end its event
// thread, which only a room change or the menu may do).
int CRoom::OnEvent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return 1; }

int CRoom::OnLineAction(int, uint32_t, int) { return 0; }

int CRoom::OnLineDone(int, uint32_t, int) { return 0; }

int CRoom::OnEventSync(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }

int CRoom::Define() { return 1; }

int CRoom::Shutdown() { return 1; }

CRoomHost* CRoom::GetHost() const { return m_pOwner == nullptr ? nullptr : m_pOwner->GetHost(); }

CGameState* CRoom::GetGameState() const {
  CRoomHost* host = GetHost();
  return host == nullptr ? nullptr : host->GetGameState();
}

int CRoom::Tick(int32_t type, int32_t a, int32_t b, int32_t x, int32_t y, int32_t wx, int32_t wy) {
  if (m_paused != 0) return 1;
  QueueEvent({type, a, b, x, y, wx, wy});
  TickEventThread();
  if (m_pOwner != nullptr && m_pOwner->HasPendingRequest()) return 1;
  OnEventSync(type, a, b, x, y, wx, wy);
  TickHookThread();
  return 1;
}

void CRoom::TickEventThread() {
  if (m_eventDetached != 0) {
    // A wait that ended before this tick (the scene let the scripts look
    // between two ticks) ended before this frame's event came: once the
    // script hands back, the event is handed over as to an idle script.
    // A wait that ends in this tick's window ended after it.
    const bool endedBeforeTheEvent = m_eventThread.WantsResync();
    if (!m_eventThread.PollWindow()) return;
    m_eventDetached = DetachedFlag(m_eventThread.GrantResync());
    if (!endedBeforeTheEvent || m_eventDetached != 0 || !m_eventThread.Accepts()) return;
  }
  if (!m_eventThread.Accepts()) {
    // OnEvent (or the item script) returned 0 without leaving the room or
    // pausing it in mode 1: no more events are handed over.
    ROOM_RULE(!m_eventThread.Exists(), GetId(),
              "event handler returned 0 without a room change or menu");
    return;
  }
  if (!TakeEvent()) return;
  m_eventDetached = DetachedFlag(m_eventThread.Run());
}

void CRoom::TickHookThread() {
  CScriptThread::HandBack handBack = CScriptThread::HANDBACK_DONE;
  if (m_hookDetached != 0) {
    if (!m_hookThread.PollWindow()) return;
    handBack = m_hookThread.GrantResync();
  } else {
    if (!TakeDialogueHook()) return;
    m_hookInProgress = 1;
    if (!m_hookThread.Accepts()) {
      // A line hook returned 0 earlier: the talker is answered at once.
      ROOM_RULE(!m_hookThread.Exists(), GetId(), "line hook returned 0");
      FinishHook();
      return;
    }
    handBack = m_hookThread.Run();
  }
  m_hookDetached = DetachedFlag(handBack);
  if (m_hookDetached == 0) FinishHook();
}

void CRoom::FinishHook() {
  CRoomHost* host = GetHost();
  if (host != nullptr && host->IsTalkerWaitingForRoom(m_hook.talkerIndex)) {
    host->AnswerTalker(m_hook.talkerIndex,
                       m_hook.before != 0 ? kAnswerBeforeLine : kAnswerAfterLine);
  }
  m_hookInProgress = 0;
}

int CRoom::PostDialogueHook(const CDialogueHook& hook) {
  // Kept also while paused: the talker that posted it waits for the answer,
  // which the first tick after the resume gives.
  QueueDialogueHook(hook);
  return 1;
}

int CRoom::Pause(int pause, int mode) {
  const uint32_t paused = pause == 1 ? 1 : 0;
  if (paused == m_paused) return 1;
  m_paused = paused;
  if (paused != 0) {
    m_pauseMode = static_cast<uint32_t>(mode);
    // Mode 0 keeps the threads where they are: no window opens while paused.
    if (mode == 1) StopScripts();
  } else if (m_pauseMode == 1) {
    ClearThreadFlags();
    StartThreads();
  }
  return 1;
}

CScriptThread* CRoom::CallerThread() {
  CScriptThread* current = CScriptThread::Current();
  return current == &m_eventThread || current == &m_hookThread ? current : nullptr;
}

void CRoom::Detach() {
  if (CScriptThread* thread = CallerThread()) thread->Detach();
}

void CRoom::Resync() {
  if (CScriptThread* thread = CallerThread()) thread->Resync();
}

int CRoom::PollDetachedScripts() {
  if (CScriptThread::Current() != nullptr || m_paused != 0) return 0;
  int resyncing = 0;
  if (m_eventDetached != 0 && m_eventThread.PollWindow()) ++resyncing;
  if (m_hookDetached != 0 && m_hookThread.PollWindow()) ++resyncing;
  return resyncing;
}

void CRoom::WaitUntil(const std::function<bool()>& condition, uint32_t pollMs) {
  CScriptThread* thread = CallerThread();
  if (thread == nullptr) {
    // Nothing can wait here: the frame loop would stand still.
    ROOM_RULE(condition(), GetId(),
              "waits outside its script threads for a condition that does not hold");
    return;
  }
  // Read while the script still holds control, so the first look does not
  // depend on how far the main thread has got.
  uint32_t due = GetTickCount();
  Detach();
  const auto poll = [&] {
    const uint32_t now = GetTickCount();
    if (static_cast<int32_t>(now - due) < 0) return false;
    if (condition()) return true;
    due = now + pollMs;
    return false;
  };
  while (!thread->PollInWindow(poll)) {
  }
  Resync();
}

void CRoom::ScriptSleep(uint32_t ms) {
  const uint32_t start = GetTickCount();
  WaitUntil([&] { return GetTickCount() - start >= ms; }, 0);
}

void CRoom::StartThreads() {
  m_eventThread.Start([this] { return RunEventHandler(); }, GetId(), "event script");
  m_hookThread.Start([this] { return RunHookHandler(); }, GetId(), "line hook");
}

void CRoom::StopScripts() {
  m_eventThread.Stop();
  m_hookThread.Stop();
}

void CRoom::ClearThreadFlags() {
  m_eventDetached = 0;
  m_hookDetached = 0;
  m_hookInProgress = 0;
}

int CRoom::RunEventHandler() {
  const CRoomEvent event = m_event;
  int result = OnEvent(event.type, event.a, event.b, event.x, event.y, event.wx, event.wy);
  if (result == 0) return 0;
  CRoomHost* host = GetHost();
  if (host != nullptr) result = host->RunItemScript(this, event.type, event.a, event.b);
  return result;
}

int CRoom::RunHookHandler() {
  const CDialogueHook hook = m_hook;
  return hook.before != 0
             ? OnLineAction(hook.lineIndex, hook.textId, static_cast<int>(hook.lineKind))
             : OnLineDone(hook.lineIndex, hook.textId, static_cast<int>(hook.lineKind));
}

void CRoom::QueueEvent(const CRoomEvent& event) {
  // A waiting double tap survives until the script takes it.
  if (!m_eventQueue.empty() && IsDoubleTap(m_eventQueue.front().type)) return;
  m_eventQueue.clear();
  m_eventQueue.push_back(event);
}

bool CRoom::TakeEvent() {
  if (m_eventQueue.empty()) return false;
  m_event = m_eventQueue.front();
  m_eventQueue.pop_front();
  return true;
}

void CRoom::QueueDialogueHook(const CDialogueHook& hook) {
  if (m_hookQueue.size() >= kMaxWaitingHooks) m_hookQueue.pop_front();
  m_hookQueue.push_back(hook);
}

bool CRoom::TakeDialogueHook() {
  if (m_hookQueue.empty()) return false;
  m_hook = m_hookQueue.front();
  m_hookQueue.pop_front();
  return true;
}
