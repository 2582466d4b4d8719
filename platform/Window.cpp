#include "platform/Window.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gapi.h"
#include "platform/Internal.h"
#include "platform/PixelFormat.h"
#include "platform/Text.h"

struct WindowImpl {
  std::u16string className;
  std::u16string title;
  WNDPROC proc = nullptr;
  void* userData = nullptr;
  SDL_Window* sdlWindow = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // False on a driver whose window nobody can see (dummy, offscreen):
  // scaling frames into it would only cost time.
  bool seen = true;
  bool leftDown = false;
  // The frame the window shows, and whether the window may have lost it
  // (shown, exposed, resized: any window event) so that it must be sent
  // again even if unchanged.
  std::vector<uint16_t> shown = std::vector<uint16_t>(size_t(platform_internal::kLogicalWidth) *
                                                      size_t(platform_internal::kLogicalHeight));
  bool stale = true;
};

namespace {

constexpr int kDeviceWidth = 240;
constexpr int kDeviceHeight = 320;

struct Timer {
  HWND window;
  uintptr_t id;
  uint32_t interval;
  uint32_t due;
};

std::mutex g_queueLock;
std::deque<MSG> g_queue;
std::vector<Timer> g_timers;
bool g_quitPosted = false;
int g_quitCode = 0;
bool g_closeForFrameLimit = false;
bool g_closeForDisplayLoss = false;
bool g_closeForEndRequest = false;
WindowImpl* g_window = nullptr;
int g_viewOrientation = 1;

// The single-instance lock: an advisory lock on the program folder itself,
// held for the rest of the process. Every start of one folder meets it,
// whatever its environment and whichever path names the folder; no file is
// made, and the lock goes with the process however it ends.
int g_instanceLockFd = -1;

int ScaleFactor() {
  SDL_DisplayMode mode;
  int scale = 2;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    scale = std::min(mode.w * 9 / 10 / platform_internal::kLogicalWidth,
                     mode.h * 9 / 10 / platform_internal::kLogicalHeight);
  }
  return std::clamp(scale, 1, 4);
}

}  // namespace

namespace platform_internal {

POINT WindowPointToDevice(HWND window, int wx, int wy) {
  // With a logical render size, SDL already reports mouse points on the
  // 320x240 screen; without a renderer they are window pixels.
  int x = wx, y = wy;
  if (window != nullptr && window->renderer == nullptr && window->sdlWindow != nullptr) {
    int w = kLogicalWidth, h = kLogicalHeight;
    SDL_GetWindowSize(window->sdlWindow, &w, &h);
    x = w > 0 ? wx * kLogicalWidth / w : 0;
    y = h > 0 ? wy * kLogicalHeight / h : 0;
  }
  x = std::clamp(x, 0, kLogicalWidth - 1);
  y = std::clamp(y, 0, kLogicalHeight - 1);
  return LogicalToDevice(x, y);
}

}  // namespace platform_internal

namespace {

POINT WindowToDevice(WindowImpl* window, int wx, int wy) {
  return platform_internal::WindowPointToDevice(window, wx, wy);
}

intptr_t PenParam(POINT p) {
  return MakeLParam(static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y));
}

uint16_t KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return platform_internal::LogicalKeyToDevice(VK_UP);
    case SDLK_DOWN: return platform_internal::LogicalKeyToDevice(VK_DOWN);
    case SDLK_LEFT: return platform_internal::LogicalKeyToDevice(VK_LEFT);
    case SDLK_RIGHT: return platform_internal::LogicalKeyToDevice(VK_RIGHT);
    case SDLK_a: return VK_APP_A;
    case SDLK_b: return VK_APP_B;
    case SDLK_c: return VK_APP_C;
    case SDLK_RETURN:
    case SDLK_s: return VK_APP_START;
    default: return 0;
  }
}

void Push(std::deque<MSG>& queue, HWND window, uint32_t message, uintptr_t w, intptr_t l) {
  queue.push_back(MSG{window, message, w, l});
}

// The texture each frame is widened into. The format is that of the window
// surfaces of X11 (24-bit) and of the dummy driver; on another the renderer
// converts while it scales.
void MakeFrameTexture(WindowImpl* window) {
  if (window->texture != nullptr) SDL_DestroyTexture(window->texture);
  window->texture =
      SDL_CreateTexture(window->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                        platform_internal::kLogicalWidth, platform_internal::kLogicalHeight);
}

void TranslateSdlEvent(const SDL_Event& event, std::deque<MSG>& queue) {
  WindowImpl* window = g_window;
  if (window == nullptr) return;
  switch (event.type) {
    case SDL_QUIT: Push(queue, window, WM_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT:
      window->stale = true;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        Push(queue, window, WM_CLOSE, 0, 0);
      } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Push(queue, window, WM_ACTIVATE, WA_INACTIVE, 0);
      } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
        Push(queue, window, WM_ACTIVATE, WA_ACTIVE, 0);
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Push(queue, window, WM_PAINT, 0, 0);
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The renderer's textures went with the device: the frame's is made
      // again.
      if (window->renderer != nullptr) MakeFrameTexture(window);
      [[fallthrough]];
    case SDL_RENDER_TARGETS_RESET:
      // The renderer lost what it showed: the next frame is drawn even if
      // it is the one shown last.
      window->stale = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        window->leftDown = true;
        const uint32_t message = event.button.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        Push(queue, window, message, 1,
             PenParam(WindowToDevice(window, event.button.x, event.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        window->leftDown = false;
        Push(queue, window, WM_LBUTTONUP, 0,
             PenParam(WindowToDevice(window, event.button.x, event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (window->leftDown && event.motion.which != SDL_TOUCH_MOUSEID) {
        Push(queue, window, WM_MOUSEMOVE, 1,
             PenParam(WindowToDevice(window, event.motion.x, event.motion.y)));
      }
      break;
    case SDL_AUDIODEVICEREMOVED:
      // Noticed at once, not only at the next sound call.
      AudioDeviceCheck();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const uint16_t key = KeyFromSdl(event.key.keysym.sym);
      if (key == 0) break;
      intptr_t flags = 1;
      if (event.type == SDL_KEYDOWN && event.key.repeat != 0) flags |= KF_REPEAT_BIT;
      if (event.type == SDL_KEYUP) flags |= KF_REPEAT_BIT | (intptr_t(1) << 31);
      Push(queue, window, event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, key, flags);
      break;
    }
    default: break;
  }
}

}  // namespace

namespace platform_internal {

bool IsHeadless() {
  if (IsDisplayLost()) return true;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "offscreen") == 0;
  }
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr &&
      (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    return true;
  }
  return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The window's picture goes through the display connection alone, never
  // through a GL driver (see CreateWindow).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

POINT LogicalToDevice(int x, int y) {
  switch (g_viewOrientation) {
    case 1: return POINT{y, kLogicalWidth - 1 - x};
    case 2: return POINT{kDeviceWidth - 1 - x, kDeviceHeight - 1 - y};
    case 3: return POINT{kDeviceWidth - 1 - y, x};
    default: return POINT{x, y};
  }
}

uint16_t LogicalKeyToDevice(uint16_t key) {
  // The inverse of the game's arrow remapping for each orientation: the
  // index is up, down, left, right.
  static constexpr uint16_t kDeviceFor[4][4] = {
      {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT},
      {VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP},
      {VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT},
      {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN},
  };
  int index;
  switch (key) {
    case VK_UP: index = 0; break;
    case VK_DOWN: index = 1; break;
    case VK_LEFT: index = 2; break;
    case VK_RIGHT: index = 3; break;
    default: return key;
  }
  return kDeviceFor[g_viewOrientation & 3][index];
}

void ShowFrame(const uint16_t* landscape) {
  WindowImpl* window = g_window;
  if (window == nullptr || !window->seen || window->renderer == nullptr ||
      window->texture == nullptr || IsDisplayLost()) {
    return;
  }
  // A room at rest shows the same frame again and again: scaling it into
  // the window anew would be most of the game's idle cost.
  const size_t frameSize = window->shown.size();
  if (!window->stale && std::equal(landscape, landscape + frameSize, window->shown.begin())) return;
  // Widened straight into the texture: in the window surface's own format
  // the renderer's scaling is a plain stretch, with no conversion per pixel.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(window->texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < kLogicalHeight; ++y) {
    Rgb565ToXrgb(
        landscape + size_t(y) * kLogicalWidth,
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch)),
        kLogicalWidth);
  }
  SDL_UnlockTexture(window->texture);
  SDL_RenderClear(window->renderer);
  SDL_RenderCopy(window->renderer, window->texture, nullptr, nullptr);
  SDL_RenderPresent(window->renderer);
  std::copy(landscape, landscape + frameSize, window->shown.begin());
  window->stale = false;
}

SDL_Texture* FrameTexture() { return g_window != nullptr ? g_window->texture : nullptr; }

}  // namespace platform_internal

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return kDeviceWidth;
    case SM_CYSCREEN: return kDeviceHeight;
    default: return 0;
  }
}

namespace {

// kNoLock: the program folder cannot be opened or takes no locks.
enum class Claim { kTaken, kHeldByAnother, kNoLock };
Claim g_lastClaim = Claim::kTaken;

// Takes the lock of the program folder for this process; the lock is kept
// until the process ends.
bool ClaimFolder() {
  if (g_instanceLockFd >= 0) return true;
  const std::string program = WideToUtf8(GetModuleFileName());
  const size_t slash = program.rfind('/');
  const std::string folder = slash == 0 ? "/" : program.substr(0, slash);
  // Without the program's path there is no folder to lock.
  const int fd =
      slash == std::string::npos ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    g_lastClaim = Claim::kNoLock;
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    g_lastClaim = errno == EWOULDBLOCK ? Claim::kHeldByAnother : Claim::kNoLock;
    close(fd);
    return false;
  }
  g_instanceLockFd = fd;
  g_lastClaim = Claim::kTaken;
  return true;
}

}  // namespace

bool IsInstanceLockUnavailable() { return g_lastClaim == Claim::kNoLock; }

bool FindWindow(const char16_t* className) {
  // Looking and claiming are one step, so two starts at the same moment
  // cannot both miss each other.
  return className != nullptr && !ClaimFolder();
}

bool RegisterWindowClass(const char16_t* className) {
  return className != nullptr && ClaimFolder();
}

void SetViewOrientation(int orientation) { g_viewOrientation = orientation & 3; }

HWND CreateWindow(const char16_t* className, const char16_t* title, int, int, int, int,
                  WNDPROC proc, void* userData) {
  if (g_window != nullptr || proc == nullptr || !platform_internal::EnsureVideo()) return nullptr;
  {
    std::lock_guard<std::mutex> guard(g_queueLock);
    g_quitPosted = false;  // a quit left by an earlier window is no longer meant
  }
  auto* window = new WindowImpl;
  window->className = className != nullptr ? className : u"";
  window->title = title != nullptr ? title : u"";
  window->proc = proc;
  window->userData = userData;
  const int scale = ScaleFactor();
  window->sdlWindow =
      SDL_CreateWindow(WideToUtf8(window->title).c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, platform_internal::kLogicalWidth * scale,
                       platform_internal::kLogicalHeight * scale, SDL_WINDOW_SHOWN);
  if (window->sdlWindow == nullptr) {
    delete window;
    return nullptr;
  }
  // A 320x240 picture is scaled up by the processor at no cost worth
  // speaking of. A GL driver would not survive the loss of the display
  // connection (it crashes in its own threads); this way the loss comes back
  // as the connection's own error, and the game can close in order.
  window->renderer = SDL_CreateRenderer(window->sdlWindow, -1, SDL_RENDERER_SOFTWARE);
  if (window->renderer != nullptr) {
    SDL_RenderSetLogicalSize(window->renderer, platform_internal::kLogicalWidth,
                             platform_internal::kLogicalHeight);
    MakeFrameTexture(window);
  }
  window->seen = !platform_internal::IsHeadless();
  platform_internal::WatchDisplay(window->sdlWindow);
  g_window = window;
  return window;
}

void* GetWindowUserData(HWND window) { return window != nullptr ? window->userData : nullptr; }

bool DestroyWindow(HWND window) {
  if (window == nullptr || window != g_window) return false;
  window->proc(window, WM_DESTROY, 0, 0);
  {
    std::lock_guard<std::mutex> guard(g_queueLock);
    std::erase_if(g_timers, [window](const Timer& t) { return t.window == window; });
  }
  // On a lost display there is nothing left to destroy, and the drivers
  // behind the window need not cope with being asked.
  if (!IsDisplayLost()) {
    if (window->texture != nullptr) SDL_DestroyTexture(window->texture);
    if (window->renderer != nullptr) SDL_DestroyRenderer(window->renderer);
    if (window->sdlWindow != nullptr) SDL_DestroyWindow(window->sdlWindow);
  }
  g_window = nullptr;
  delete window;
  return true;
}

bool IsWindow(HWND window) { return window != nullptr && window == g_window; }

bool PeekMessage(MSG* msg) {
  if (msg == nullptr) return false;
  std::deque<MSG> incoming;
  if (g_window != nullptr) {
    if (!IsDisplayLost()) {
      platform_internal::ShowPendingFrame();
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) TranslateSdlEvent(event, incoming);
    }
    const uint32_t frame = GXGetPresentCount();
    platform_internal::InjectScriptedInput(frame, g_window, incoming);
    const uint32_t limit = platform_internal::MaxFrames();
    if (limit != 0 && frame >= limit && !g_closeForFrameLimit) {
      g_closeForFrameLimit = true;
      incoming.push_back(MSG{g_window, WM_CLOSE, 0, 0});
    }
    if (IsDisplayLost() && !g_closeForDisplayLoss) {
      g_closeForDisplayLoss = true;
      incoming.push_back(MSG{g_window, WM_CLOSE, 0, 0});
    }
    if (IsEndRequested() && !g_closeForEndRequest) {
      g_closeForEndRequest = true;
      incoming.push_back(MSG{g_window, WM_CLOSE, 0, 0});
    }
  }
  std::lock_guard<std::mutex> guard(g_queueLock);
  g_queue.insert(g_queue.end(), incoming.begin(), incoming.end());
  const uint32_t now = GetTickCount();
  for (Timer& timer : g_timers) {
    if (static_cast<int32_t>(now - timer.due) >= 0) {
      g_queue.push_back(MSG{timer.window, WM_TIMER, timer.id, 0});
      timer.due = now + timer.interval;
    }
  }
  if (!g_queue.empty()) {
    *msg = g_queue.front();
    g_queue.pop_front();
    return true;
  }
  if (g_quitPosted) {
    g_quitPosted = false;
    *msg = MSG{nullptr, WM_QUIT, static_cast<uintptr_t>(g_quitCode), 0};
    return true;
  }
  return false;
}

void TranslateMessage(const MSG*) {}

intptr_t DispatchMessage(const MSG* msg) {
  if (msg == nullptr || !IsWindow(msg->hwnd)) return 0;
  return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool PostMessage(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard<std::mutex> guard(g_queueLock);
  g_queue.push_back(MSG{window, message, wParam, lParam});
  return true;
}

void PostQuitMessage(int code) {
  std::lock_guard<std::mutex> guard(g_queueLock);
  g_quitPosted = true;
  g_quitCode = code;
}

intptr_t DefWindowProc(HWND, uint32_t, uintptr_t, intptr_t) { return 0; }

uintptr_t SetTimer(HWND window, uintptr_t id, uint32_t ms) {
  std::lock_guard<std::mutex> guard(g_queueLock);
  std::erase_if(g_timers, [&](const Timer& t) { return t.window == window && t.id == id; });
  g_timers.push_back(Timer{window, id, ms, GetTickCount() + ms});
  return id;
}

bool KillTimer(HWND window, uintptr_t id) {
  std::lock_guard<std::mutex> guard(g_queueLock);
  return std::erase_if(g_timers, [&](const Timer& t) { return t.window == window && t.id == id; }) >
         0;
}

bool SHFullScreen(HWND window, uint32_t) { return IsWindow(window); }

bool ShowTaskbarWindow(bool) { return false; }
