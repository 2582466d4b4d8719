#pragma once
// The window and its message queue. The device is a 240x320 portrait screen;
// the window shows it turned to landscape as the player sees it, scaled up by
// a whole factor. The left mouse button is the stylus.
#include <cstdint>

#include "platform/MessageBox.h"
#include "platform/Types.h"

enum : uint32_t {
  WM_DESTROY = 0x0002,
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_SETTINGCHANGE = 0x001A,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_TIMER = 0x0113,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_USER = 0x0400,
};
// Low word of WM_ACTIVATE's first parameter.
enum : uint32_t { WA_INACTIVE = 0, WA_ACTIVE = 1 };
// Bit 30 of a key message's second parameter: the key was already down.
constexpr intptr_t KF_REPEAT_BIT = intptr_t(1) << 30;

// Device key codes reported by the display library's default key list.
enum : uint16_t {
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_APP_A = 0xC1,
  VK_APP_B = 0xC2,
  VK_APP_C = 0xC3,
  VK_APP_START = 0xC4,
};

using WNDPROC = intptr_t (*)(HWND, uint32_t, uintptr_t, intptr_t);

struct MSG {
  HWND hwnd = nullptr;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
int GetSystemMetrics(int index);

// Single instance: true when a running game of this program folder holds
// the class. Registering the class claims it for this process.
bool FindWindow(const char16_t* className);
bool RegisterWindowClass(const char16_t* className);
// True when the last claim failed because the program folder could not be
// opened or locked, not because another game holds it.
bool IsInstanceLockUnavailable();

// How the landscape picture lies on the portrait device (1 right-handed,
// 3 left-handed): the window turns frames and stylus points by it.
void SetViewOrientation(int orientation);

HWND CreateWindow(const char16_t* className, const char16_t* title, int x, int y, int width,
                  int height, WNDPROC proc, void* userData);
void* GetWindowUserData(HWND window);
// Sends WM_DESTROY to the window's procedure, then closes the window.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);

// The system's requests to end the program: SIGINT, SIGTERM and SIGHUP close
// the window as the player would, with WM_CLOSE at the next look for
// messages, whatever the game is doing; one that comes before the window
// exists closes it as soon as it does. SIGPIPE is ignored, so that a
// connection or device that goes away fails the call that writes to it
// instead of ending the program. Called once at start, on the main thread,
// before any other thread starts: the requests are blocked in every thread
// and taken by IsEndRequested.
void HandleEndSignals();
// True once such a request has come. Main thread.
bool IsEndRequested();

// True once the display has failed: its connection was lost, or it reported
// an error (the window destroyed from outside, say). The window then gets
// WM_CLOSE, shows nothing more and is left to the process's end; the
// program should end with a failure status.
bool IsDisplayLost();

// Non-blocking: takes the next message (window events, timers, scripted
// input). False when none waits.
bool PeekMessage(MSG* msg);
void TranslateMessage(const MSG* msg);
intptr_t DispatchMessage(const MSG* msg);
bool PostMessage(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostQuitMessage(int code);
intptr_t DefWindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Timers post WM_TIMER with the identifier once the time has passed.
uintptr_t SetTimer(HWND window, uintptr_t id, uint32_t ms);
bool KillTimer(HWND window, uintptr_t id);

// The shell's full-screen switch and the taskbar: accepted, nothing to hide
// on a desktop.
enum : uint32_t { SHFS_SHOWALL = 0x15, SHFS_HIDEALL = 0x2A };
bool SHFullScreen(HWND window, uint32_t flags);
bool ShowTaskbarWindow(bool show);
