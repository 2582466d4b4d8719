#pragma once
// The abstract window base: the full-screen window, the memory image, the
// display and keys, the message loop that runs one frame whenever no message
// waits, suspend and resume on activation, and the end of the program on
// fatal errors.
#include <atomic>
#include <cstdint>
#include <memory>

#include "base/MemMgr.h"
#include "platform/Window.h"

class CScreen;
class CKeyMapper;
class CGameWnd : public CFatalErrorHandler {
 public:
  CGameWnd();
  virtual ~CGameWnd();
  CGameWnd(const CGameWnd&) = delete;
  CGameWnd& operator=(const CGameWnd&) = delete;

  bool Init();
  bool Run();
  void Close();
  [[noreturn]] void FatalError(const char16_t* text) override;
  void ShowTaskbar(bool show);

  CScreen* GetScreen();
  CKeyMapper* GetKeyMapper() const { return m_pKeyMapper; }
  bool IsSuspended() const { return m_suspended.load() != 0; }
  HWND GetWindow() const { return m_hWnd; }
  int GetOrientation() const { return m_orientation; }

  void SetInputEnabled(bool on) { m_inputEnabled = on; }
  void SetMoveThreshold(int pixels) { m_moveThreshold = pixels; }
  void KillHoldTimer();

  // The message map; public so that tests can feed messages directly.
  virtual intptr_t ProcessWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

 protected:
  virtual void OnDeactivate() {}
  virtual void OnActivate() {}
  virtual bool OnInit() { return true; }
  virtual void OnExit() {}
  virtual void OnIdle() {}
  virtual void OnKeyDown(uint16_t) {}
  virtual void OnKeyUp(uint16_t) {}
  virtual void OnStylusDown(int, int) {}
  virtual void OnStylusMove(int, int) {}
  virtual void OnStylusUp(int, int) {}
  virtual void OnStylusHold(int, int) {}
  virtual void OnStylusDoubleClick(int, int) {}
  virtual void GetMemoryBudget(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, uint32_t& temp,
                               uint32_t& chunk) = 0;
  virtual void SetBusy(bool busy, bool blackScreen) = 0;

  const char16_t* m_title = u"GameWnd";
  int m_orientation = 1;

 private:
  static intptr_t WindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);
  void OnActivateMessage(bool active);
  intptr_t OnPenMsg(uint32_t message, intptr_t point);
  void OnKeyMessage(uint32_t message, uintptr_t key, intptr_t flags);
  void OnTimer(uintptr_t id);
  void ReleaseDevices();

  HWND m_hWnd = nullptr;
  std::atomic<uint32_t> m_suspended{0};
  bool m_closing = false;
  CScreen* m_pScreen = nullptr;
  CKeyMapper* m_pKeyMapper = nullptr;
  uint32_t m_lastPenMessage = 0;
  POINT m_penDown;
  POINT m_lastRawPen;
  uintptr_t m_holdTimer = 0;
  int m_moveThreshold = 5;
  bool m_inputEnabled = true;
  CMemMgr* m_pMemMgr = nullptr;
};

// The window class of the game; a second start that finds it beeps and ends.
inline constexpr char16_t kGameWindowClass[] = u"Pemblet Wistaine PDA";
// The hold pseudo-message (never produced by the game; see the hold timer).
constexpr uint32_t WM_STYLUS_HOLD = 0x401;
