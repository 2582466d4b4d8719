/*
 * Runs the game's full-screen window: Init builds the window, memory manager, graphics, screen and
 * key mapper in that order, and Run's message loop gives the game a frame through OnIdle whenever
 * no message waits and the window is not suspended. WindowProc routes messages to
 * ProcessWindowMessage, which hands activation, key, pen and timer messages to handlers that call
 * the virtual hooks. Close destroys the window, and its WM_DESTROY posts the quit that ends Run's
 * loop.
 */
#include "shell/GameWnd.h"

#include <new>

#include "base/MemMgr.h"
#include "graphics/Gapi.h"
#include "graphics/Screen.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"

namespace {
// The timer that turns a pen held still into a hold event.
constexpr uint32_t kHoldTimerId = 1;
}  // namespace

CGameWnd::CGameWnd() = default;

CGameWnd::~CGameWnd() { ReleaseDevices(); }

void CGameWnd::ReleaseDevices() {
  if (m_pKeyMapper != nullptr) {
    m_pKeyMapper->Close();
    delete m_pKeyMapper;
    m_pKeyMapper = nullptr;
  }
  delete m_pScreen;
  m_pScreen = nullptr;
}

// Window failures end the program through FatalError at once. Later failures return false and
// leave what was built so far for Run to report.
bool CGameWnd::Init() {
  m_suspended.store(0);
  ClockSetMainThread();
  SetViewOrientation(m_orientation);
  if (!RegisterWindowClass(kGameWindowClass)) FatalError(u"Window creation failed");
  m_hWnd = CreateWindow(kGameWindowClass, m_title, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), &CGameWnd::WindowProc, this);
  if (m_hWnd == nullptr) FatalError(u"Window creation failed");
  ShowTaskbar(false);
  m_pMemMgr = new (std::nothrow) CMemMgr(this);
  if (m_pMemMgr == nullptr) return false;
  if (!InitGraphics(m_hWnd)) return false;
  uint32_t a = 0, b = 0, c = 0, d = 0, temp = 0, chunk = 0;
  GetMemoryBudget(a, b, c, d, temp, chunk);
  if (!CMemMgr::Init(a, b, c, d, temp, chunk)) return false;
  m_pScreen = CreateScreen(m_hWnd, m_orientation);
  if (m_pScreen == nullptr) return false;
  m_pKeyMapper = CreateKeyMapper(m_hWnd, m_orientation);
  if (m_pKeyMapper == nullptr) return false;
  m_orientation = m_pScreen->GetOrientation();
  return true;
}

bool CGameWnd::Run() {
  if (!Init()) FatalError(u"CGameWnd::Init() failed");
  if (!OnInit()) {
    ReleaseDevices();
    CMemMgr::Shutdown();
    delete m_pMemMgr;
    m_pMemMgr = nullptr;
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return false;
  }
  // Each pass handles at most one message. Only when the queue is empty does the game get a frame,
  // or a 10 ms sleep while suspended.
  for (;;) {
    MSG msg;
    if (PeekMessage(&msg)) {
      if (msg.message == WM_QUIT) break;
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    } else if (!IsSuspended()) {
      OnIdle();
    } else {
      // Nothing to do while inactive; look again shortly.
      Sleep(10);
    }
  }
  ShowTaskbar(true);
  return true;
}

void CGameWnd::ShowTaskbar(bool show) {
  SHFullScreen(m_hWnd, show ? SHFS_SHOWALL : SHFS_HIDEALL);
  ShowTaskbarWindow(show);
}

void CGameWnd::Close() {
  m_closing = true;
  OnExit();
  ReleaseDevices();
  CMemMgr::Shutdown();
  delete m_pMemMgr;
  m_pMemMgr = nullptr;
  DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
}

void CGameWnd::FatalError(const char16_t* text) {
  SetBusy(false, false);
  ShowTaskbar(true);
  delete m_pScreen;
  m_pScreen = nullptr;
  delete m_pKeyMapper;
  m_pKeyMapper = nullptr;
  MessageBox(m_hWnd, text, u"Fatal Error", MB_OK);
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
  ExitProcessNow(-1);
}

CScreen* CGameWnd::GetScreen() {
  if (m_pScreen != nullptr) m_pScreen->BeginDraw();
  return m_pScreen;
}

void CGameWnd::KillHoldTimer() {
  if (m_holdTimer == 0) return;
  KillTimer(m_hWnd, m_holdTimer);
  m_holdTimer = 0;
}

intptr_t CGameWnd::WindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  auto* self = static_cast<CGameWnd*>(GetWindowUserData(window));
  return self != nullptr ? self->ProcessWindowMessage(message, wParam, lParam)
                         : DefWindowProc(window, message, wParam, lParam);
}

intptr_t CGameWnd::ProcessWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_ACTIVATE: OnActivateMessage(LoWord(wParam) != WA_INACTIVE); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_PAINT: return 0;
    case WM_CLOSE: Close(); return 0;
    case WM_SETTINGCHANGE: ShowTaskbar(false); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: OnKeyMessage(message, wParam, lParam); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_STYLUS_HOLD: return OnPenMsg(message, lParam);
    default: return DefWindowProc(m_hWnd, message, wParam, lParam);
  }
}

// compare_exchange succeeds only on a real change: activation expects 1 and stores 0, deactivation
// expects 0 and stores 1. A repeated activation therefore calls ResumeGraphics and OnActivate
// once. While closing, the flag is left alone, but the taskbar still follows activation.
void CGameWnd::OnActivateMessage(bool active) {
  if (!m_closing) {
    uint32_t expected = active ? 1 : 0;
    if (m_suspended.compare_exchange_strong(expected, active ? 0 : 1)) {
      if (active) {
        ResumeGraphics();
        OnActivate();
      } else {
        SuspendGraphics();
        OnDeactivate();
      }
    }
  }
  ShowTaskbar(!active);
}

// x is the low word and y the high word of lParam. The raw point is kept so the hold timer can
// replay it, and the mapped point goes to the hooks.
intptr_t CGameWnd::OnPenMsg(uint32_t message, intptr_t point) {
  if (!m_inputEnabled) return 0;
  POINT p{LoWord(uintptr_t(point)), HiWord(uintptr_t(point))};
  m_lastRawPen = p;
  if (m_pKeyMapper != nullptr) m_pKeyMapper->MapPoint(p);
  switch (message) {
    case WM_MOUSEMOVE: {
      // A move is passed on only outside a box of ±t around the last pen-down point. With t at 5
      // and a pen-down at (100,100), a move to (105,100) is dropped, and one to (106,100) reaches
      // OnStylusMove.
      const int t = m_moveThreshold;
      if (!(p.x < m_penDown.x - t || p.x > m_penDown.x + t || p.y < m_penDown.y - t ||
            p.y > m_penDown.y + t)) {
        return 0;  // inside the move box: dropped
      }
      OnStylusMove(p.x, p.y);
      break;
    }
    case WM_LBUTTONDOWN:
      m_penDown = p;
      OnStylusDown(p.x, p.y);
      break;
    case WM_LBUTTONUP:
      if (m_lastPenMessage != WM_LBUTTONDBLCLK) OnStylusUp(p.x, p.y);
      break;
    case WM_LBUTTONDBLCLK: OnStylusDoubleClick(p.x, p.y); break;
    case WM_STYLUS_HOLD: OnStylusHold(p.x, p.y); break;
    default: break;
  }
  // Dropped moves return before this line, so they never become the last message. A double click
  // therefore stays last through small moves and still hides the following button up.
  m_lastPenMessage = message;
  return 0;
}

// Auto-repeated key downs carry the repeat bit, so only the first reaches OnKeyDown. Key ups
// always pass.
void CGameWnd::OnKeyMessage(uint32_t message, uintptr_t key, intptr_t flags) {
  if (!m_inputEnabled) return;
  if (message == WM_KEYDOWN && (flags & KF_REPEAT_BIT) != 0) return;
  auto code = static_cast<uint16_t>(key);
  if (m_pKeyMapper != nullptr) m_pKeyMapper->MapKey(code);
  if (message == WM_KEYDOWN) {
    OnKeyDown(code);
  } else {
    OnKeyUp(code);
  }
}

// The hold fires once: the timer is killed first, then the raw point goes through OnPenMsg as a
// hold, so it is mapped exactly once, as a real pen message would be. After a double click no hold
// is sent.
void CGameWnd::OnTimer(uintptr_t id) {
  if (id != kHoldTimerId) return;
  KillHoldTimer();
  if (m_lastPenMessage != WM_LBUTTONDBLCLK) {
    OnPenMsg(WM_STYLUS_HOLD, MakeLParam(uint16_t(m_lastRawPen.x), uint16_t(m_lastRawPen.y)));
  }
}
