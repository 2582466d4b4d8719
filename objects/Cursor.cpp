/*
 * Draws the pointer, or the dragged item centred on it, and runs the busy animation on its own
 * thread. Start sets the busy sequence to frames CURSOR_BUSY..18 looping forward and starts the
 * thread. Animate(1) sets m_hStart, after which the thread calls BusyStep every kBusyStepMs until
 * m_hStop or m_hQuit; Animate(0) blocks on m_hStopped. While m_bAnimating is set, Draw paints
 * nothing, so only the thread draws the cursor.
 */
#include "objects/Cursor.h"

#include "graphics/PreDraw.h"

CCursor::CCursor() : CAnimSprite(RES_OBJECT, SUB_CURSOR) { Reset(); }

CCursor::~CCursor() { StopThread(); }

void CCursor::Reset() {
  m_pItem = nullptr;
  m_nShape = CURSOR_DEFAULT;
  m_bWorldSpace = 0;
  SetAnchor(5, 7);
  m_pSelf = nullptr;
  m_pPreDraw = nullptr;
  m_bClearFirst = 0;
  m_bAnimating = 0;
  m_bAllShapes = 1;
}

void CCursor::SetShape(int shape) {
  // Unless all shapes are allowed, only the default, active and busy shapes are taken; any other
  // shape is ignored.
  if (!m_bAllShapes && shape != CURSOR_DEFAULT && shape != CURSOR_ACTIVE && shape != CURSOR_BUSY) {
    return;
  }
  m_nShape = shape;
  if (shape == CURSOR_BUSY) {
    SetAnchor(10, 12);
    Play(PLAY_PLAYING);
  } else {
    SetAnchor(5, 7);
    Play(PLAY_STOPPED);
    // Outside the busy animation, the frame number is the shape value.
    SetFrame(shape);
  }
}

void CCursor::SetAttachedItem(CSprite* item) {
  // The same item is ignored so that its pulse is not restarted.
  if (item == m_pItem) return;
  m_pItem = item;
  if (item == nullptr) return;
  item->SetPulseMode(m_nPulseMode);
  item->m_nPulseBase = m_nPulseBase;
  item->m_nPulseColour = m_nPulseBase;
  item->m_bPulseUp = 1;
  item->RestartPulse();
}

int CCursor::Draw(CPreDraw* pd) {
  if (!m_bVisible || m_bAnimating || pd == nullptr) return 1;
  if (m_pItem == nullptr) {
    if (m_nShape != CURSOR_BUSY) SetFrame(m_nShape);
    return CAnimSprite::Draw(pd);
  }
  const Size size = m_pItem->GetSize(1);
  // Centred on the pointer: a 32 by 20 item at (100, 80) goes to (84, 70).
  m_pItem->SetPosition(m_ptPos.x - (size.cx >> 1), m_ptPos.y - (size.cy >> 1));
  m_pItem->Show(1, 0);
  m_pItem->m_bWorldSpace = 0;
  const bool active = m_nShape == CURSOR_ACTIVE;
  if (active) m_pItem->m_bOutline = 1;
  m_pItem->Draw(pd);
  if (active) m_pItem->m_bOutline = 0;
  return 1;
}

int CCursor::Start(CPreDraw* pd) {
  m_pPreDraw = pd;
  m_bClearFirst = 0;
  m_pSelf = this;
  SetRange(CURSOR_BUSY, 18);
  SetMode(ANIM_RANGE);
  SetPingPong(0);
  SetRepeatCount(0);
  SetDirection(0);
  if (m_hThread.IsRunning()) return 1;
  return m_hThread.Start([this] { ThreadProc(); }) ? 1 : 0;
}

void CCursor::ThreadProc() {
  for (;;) {
    CEvent* const commands[3] = {&m_hQuit, &m_hStart, &m_hStop};
    const int command = WaitForEvents(commands, 3, INFINITE);
    if (command == 0) return;
    // A stop while idle is ignored.
    if (command != 1) continue;
    // Animating: a step whenever 40 ms pass without a stop. A quit ends the
    // animation too, so that the thread can always be joined.
    CEvent* const ends[2] = {&m_hStop, &m_hQuit};
    int end;
    while ((end = WaitForEvents(ends, 2, kBusyStepMs)) == WAIT_TIMEOUT) BusyStep();
    // m_hStopped is set on a quit as well as on a stop, so a waiting Animate(0) returns.
    m_hStopped.Set();
    if (end == 1) return;
  }
}

void CCursor::BusyStep() {
  CPreDraw* pd = m_pPreDraw;
  if (pd == nullptr) return;
  CDisplayLock lock(pd);
  const int shape = m_nShape;
  if (shape != CURSOR_BUSY) SetFrame(shape);
  if (m_bClearFirst) pd->Clear(0, 0);
  CAnimSprite::Draw(pd);
  pd->Present();
}

void CCursor::Animate(int on) {
  if ((on != 0) == (m_bAnimating != 0) || !m_hThread.IsRunning()) return;
  if (on) {
    m_bAnimating = 1;
    m_hStart.Set();
  } else {
    m_hStop.Set();
    m_hStopped.Wait(INFINITE);
    m_bAnimating = 0;
  }
}

int CCursor::StopThread() {
  if (!m_hThread.IsRunning()) return 1;
  m_hQuit.Set();
  m_hThread.Join();
  m_bAnimating = 0;
  return 1;
}

int CCursor::Shutdown() {
  StopThread();
  m_hQuit.Reset();
  m_hStart.Reset();
  m_hStop.Reset();
  m_hStopped.Reset();
  return 1;
}
