#include "platform/Gapi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Internal.h"

struct ModuleImpl {};

namespace {

using platform_internal::kLogicalHeight;
using platform_internal::kLogicalWidth;

struct Display {
  GXTestLayout layout;
  GXTestLayout pending;
  std::vector<uint8_t> memory;
  size_t origin = 0;  // offset of portrait pixel (0, 0) in memory
  bool open = false;
  bool inputOpen = false;
  int suspended = 0;
  std::vector<uint16_t> lastFrame = std::vector<uint16_t>(size_t(kLogicalWidth) * kLogicalHeight);
  bool hasFrame = false;
  std::chrono::steady_clock::time_point nextSlot{};
};

std::mutex g_lock;
Display g_display;
std::atomic<uint32_t> g_presents{0};
ModuleImpl g_gxModule;

constexpr auto kFrameSlot = std::chrono::milliseconds(40);

uint16_t ReadPixel(const Display& d, int px, int py) {
  const GXTestLayout& l = d.layout;
  const ptrdiff_t offset =
      ptrdiff_t(d.origin) + ptrdiff_t(px) * l.xPitch + ptrdiff_t(py) * l.yPitch;
  const uint8_t* at = d.memory.data() + offset;
  if (l.bpp == 16) {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return v;
  }
  // 8 bits: RGB 3-3-2 index, widened to 565.
  const uint8_t v = *at;
  const int r = (v >> 5) & 7, g = (v >> 2) & 7, b = v & 3;
  return uint16_t(((r * 31 / 7) << 11) | ((g * 63 / 7) << 5) | (b * 31 / 3));
}

// Reads the frame as the player sees it: logical (x, y) lies at the device
// point the stylus mapping gives for it.
void ReadLandscape(const Display& d, uint16_t* out) {
  for (int y = 0; y < kLogicalHeight; ++y) {
    for (int x = 0; x < kLogicalWidth; ++x) {
      const POINT p = platform_internal::LogicalToDevice(x, y);
      const bool inside =
          p.x >= 0 && p.y >= 0 && uint32_t(p.x) < d.layout.width && uint32_t(p.y) < d.layout.height;
      out[size_t(y) * kLogicalWidth + size_t(x)] = inside ? ReadPixel(d, p.x, p.y) : 0;
    }
  }
}

void WaitForFrameSlot(Display& d) {
  if (ClockIsFixedStep()) {
    ClockAdvanceFrame();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (d.nextSlot > now) {
    std::this_thread::sleep_until(d.nextSlot);
    d.nextSlot += kFrameSlot;
  } else {
    d.nextSlot = now + kFrameSlot;
  }
}

}  // namespace

int GXOpenDisplay(HWND, uint32_t) {
  std::lock_guard<std::mutex> guard(g_lock);
  Display& d = g_display;
  d.layout = d.pending;
  const GXTestLayout& l = d.layout;
  const size_t bytes = l.bpp == 16 ? 2 : 1;
  const size_t span = size_t(l.width - 1) * size_t(std::abs(l.xPitch)) +
                      size_t(l.height - 1) * size_t(std::abs(l.yPitch)) + bytes;
  d.memory.assign(span, 0);
  d.origin = (l.xPitch < 0 ? size_t(l.width - 1) * size_t(-l.xPitch) : 0) +
             (l.yPitch < 0 ? size_t(l.height - 1) * size_t(-l.yPitch) : 0);
  d.open = true;
  return 1;
}

int GXCloseDisplay() {
  std::lock_guard<std::mutex> guard(g_lock);
  g_display.open = false;
  return 1;
}

void* GXBeginDraw() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (!g_display.open || g_display.suspended > 0) return nullptr;
  return g_display.memory.data() + g_display.origin;
}

int GXEndDraw() {
  std::lock_guard<std::mutex> guard(g_lock);
  Display& d = g_display;
  if (!d.open) return 0;
  ReadLandscape(d, d.lastFrame.data());
  d.hasFrame = true;
  const uint32_t index = g_presents.load();
  platform_internal::ShowFrame(d.lastFrame.data());
  platform_internal::DumpFrame(index, d.lastFrame.data());
  WaitForFrameSlot(d);
  g_presents.store(index + 1);
  return 1;
}

int GXOpenInput() {
  std::lock_guard<std::mutex> guard(g_lock);
  g_display.inputOpen = true;
  return 1;
}

int GXCloseInput() {
  std::lock_guard<std::mutex> guard(g_lock);
  g_display.inputOpen = false;
  return 1;
}

GXDisplayProperties GXGetDisplayProperties() {
  std::lock_guard<std::mutex> guard(g_lock);
  const GXTestLayout& l = g_display.open ? g_display.layout : g_display.pending;
  GXDisplayProperties p;
  p.cxWidth = l.width;
  p.cyHeight = l.height;
  p.cbxPitch = l.xPitch;
  p.cbyPitch = l.yPitch;
  p.cBPP = l.bpp;
  return p;
}

GXKeyList GXGetDefaultKeys(int) {
  GXKeyList keys{};
  keys.vkUp = VK_UP;
  keys.vkDown = VK_DOWN;
  keys.vkLeft = VK_LEFT;
  keys.vkRight = VK_RIGHT;
  keys.vkA = VK_APP_A;
  keys.vkB = VK_APP_B;
  keys.vkC = VK_APP_C;
  keys.vkStart = VK_APP_START;
  return keys;
}

int GXSuspend() {
  std::lock_guard<std::mutex> guard(g_lock);
  ++g_display.suspended;
  return 1;
}

int GXResume() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (g_display.suspended > 0) --g_display.suspended;
  return 1;
}

int GXSetViewport(uint32_t, uint32_t, uint32_t, uint32_t) { return 1; }

int GXIsDisplayDRAMBuffer() {
  std::lock_guard<std::mutex> guard(g_lock);
  return (g_display.open ? g_display.layout : g_display.pending).dram ? 1 : 0;
}

HMODULE LoadLibrary(const char16_t* name) {
  if (name == nullptr || std::u16string_view(name) != u"GX.dll") return nullptr;
  return &g_gxModule;
}

void* GetProcAddress(HMODULE module, const char* name) {
  if (module != &g_gxModule || name == nullptr) return nullptr;
  struct Export {
    const char* name;
    void* address;
  };
  static const Export kExports[] = {
      {"?GXOpenDisplay@@YAHPAUHWND__@@K@Z", reinterpret_cast<void*>(&GXOpenDisplay)},
      {"?GXCloseDisplay@@YAHXZ", reinterpret_cast<void*>(&GXCloseDisplay)},
      {"?GXBeginDraw@@YAPAXXZ", reinterpret_cast<void*>(&GXBeginDraw)},
      {"?GXEndDraw@@YAHXZ", reinterpret_cast<void*>(&GXEndDraw)},
      {"?GXOpenInput@@YAHXZ", reinterpret_cast<void*>(&GXOpenInput)},
      {"?GXCloseInput@@YAHXZ", reinterpret_cast<void*>(&GXCloseInput)},
      {"?GXGetDisplayProperties@@YA?AUGXDisplayProperties@@XZ",
       reinterpret_cast<void*>(&GXGetDisplayProperties)},
      {"?GXGetDefaultKeys@@YA?AUGXKeyList@@H@Z", reinterpret_cast<void*>(&GXGetDefaultKeys)},
      {"?GXSuspend@@YAHXZ", reinterpret_cast<void*>(&GXSuspend)},
      {"?GXResume@@YAHXZ", reinterpret_cast<void*>(&GXResume)},
      {"?GXSetViewport@@YAHKKKK@Z", reinterpret_cast<void*>(&GXSetViewport)},
      {"?GXIsDisplayDRAMBuffer@@YAHXZ", reinterpret_cast<void*>(&GXIsDisplayDRAMBuffer)},
  };
  for (const Export& e : kExports) {
    if (std::strcmp(e.name, name) == 0) return e.address;
  }
  return nullptr;
}

bool FreeLibrary(HMODULE module) { return module == &g_gxModule; }

bool GetOemInfo(char16_t* buffer, uint32_t size) {
  static constexpr char16_t kOem[] = u"Linux desktop (SDL)";
  if (buffer == nullptr || size < std::size(kOem)) return false;
  std::copy(std::begin(kOem), std::end(kOem), buffer);
  return true;
}

void GXSetTestLayout(const GXTestLayout& layout) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_display.pending = layout;
}

bool GXReadLandscapeFrame(uint16_t* out) {
  std::lock_guard<std::mutex> guard(g_lock);
  if (out == nullptr || !g_display.hasFrame) return false;
  std::copy(g_display.lastFrame.begin(), g_display.lastFrame.end(), out);
  return true;
}

uint32_t GXGetPresentCount() { return g_presents.load(); }
