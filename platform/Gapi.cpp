/*
 * Emulates the handheld GX display library over a byte buffer in process memory. A test or the
 * start-up code sets a layout with GXSetTestLayout, and GXOpenDisplay adopts it and sizes the
 * buffer. The game draws through the pointer from GXBeginDraw, and GXEndDraw reads the buffer in
 * the player's landscape view, shows and dumps it, then waits out the frame slot. LoadLibrary and
 * GetProcAddress hand out these functions by their exported names. All display state sits in
 * g_display under g_lock; the present count is atomic, so it can be read without the lock.
 */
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
#include "platform/PixelFormat.h"

// Carries no data; only the address of g_gxModule serves as the module handle.
struct ModuleImpl {};

namespace {

using platform_internal::kLogicalHeight;
using platform_internal::kLogicalWidth;

// How the frame lies in memory: rows of `rowPitch` bytes, and which
// portrait axis runs along them (the device's orientation, told by the
// signs of the two pitches).
struct FrameLayout {
  // From the pitch signs: x+ y+ gives 0, x+ y- gives 1, x- y- gives 2, x- y+ gives 3.
  int orientation = 0;
  int columns = 0;  // pixels per row
  int rows = 0;
  size_t rowPitch = 0;
};

// Example: width 240, height 320, xPitch 2, yPitch 480 gives orientation 0, 240 columns, 320 rows
// and a row pitch of 480; xPitch -640 with yPitch 2 gives orientation 3, 320 columns, 240 rows and
// a row pitch of 640.
FrameLayout LayoutOf(const GXTestLayout& l) {
  FrameLayout f;
  if (l.xPitch > 0) {
    f.orientation = l.yPitch > 0 ? 0 : 1;
  } else {
    f.orientation = l.yPitch < 0 ? 2 : 3;
  }
  const bool alongY = f.orientation == 1 || f.orientation == 3;
  f.columns = int(alongY ? l.height : l.width);
  f.rows = int(alongY ? l.width : l.height);
  f.rowPitch = size_t(std::abs(alongY ? l.xPitch : l.yPitch));
  return f;
}

struct GapiDisplay {
  GapiDisplay() { ResetPalette(); }
  // The system palette before the game realises its own: a grey ramp.
  void ResetPalette() {
    for (int i = 0; i < 256; ++i) palette[i][0] = palette[i][1] = palette[i][2] = uint8_t(i);
  }

  // `pending` is what GXSetTestLayout set; GXOpenDisplay copies it into `layout`, and queries made
  // before opening report `pending`.
  GXTestLayout layout;
  GXTestLayout pending;
  FrameLayout frame;
  std::vector<uint8_t> memory;
  size_t origin = 0;  // byte of portrait pixel (0, 0) in memory
  bool open = false;
  bool inputOpen = false;
  // Counts nested GXSuspend calls; drawing is refused while it is above zero.
  int suspended = 0;
  uint8_t palette[256][3] = {};
  std::vector<uint16_t> lastFrame = std::vector<uint16_t>(size_t(kLogicalWidth) * kLogicalHeight);
  bool hasFrame = false;
  // Set when a thread other than the main one presented, and cleared once the main thread shows
  // that frame.
  bool framePending = false;
  // When the next real-time frame may be presented.
  std::chrono::steady_clock::time_point nextSlot{};
};

std::mutex g_lock;
GapiDisplay g_display;
// Counts frames presented by the main thread only; it is atomic so GXGetPresentCount needs no
// lock.
std::atomic<uint32_t> g_presents{0};
ModuleImpl g_gxModule;

// 40 ms per frame, at most 25 frames a second in real time.
constexpr auto kFrameSlot = std::chrono::milliseconds(40);

uint16_t Pack565(int r, int g, int b) {
  // Keeps the top 5, 6 and 5 bits: (255, 255, 255) packs to 0xFFFF.
  return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The frame column and row of portrait pixel (px, py).
POINT FramePosition(const GapiDisplay& d, int px, int py) {
  // Example, orientation 2 on a 240 by 320 layout: portrait (0, 0) lies at frame (239, 319).
  const int w = int(d.layout.width), h = int(d.layout.height);
  switch (d.frame.orientation) {
    case 1: return POINT{h - 1 - py, px};
    case 2: return POINT{w - 1 - px, h - 1 - py};
    case 3: return POINT{py, w - 1 - px};
    default: return POINT{px, py};
  }
}

size_t ByteOf(const GapiDisplay& d, POINT at) {
  // At 4 bpp, x * 4 / 8 puts columns 2k and 2k+1 in the same byte.
  return size_t(at.y) * d.frame.rowPitch + size_t(at.x) * size_t(d.layout.bpp) / 8;
}

uint16_t ReadPixel(const GapiDisplay& d, int px, int py) {
  const POINT at = FramePosition(d, px, py);
  const uint8_t* byte = d.memory.data() + ByteOf(d, at);
  switch (d.layout.bpp) {
    case 16: {
      uint16_t v;
      std::memcpy(&v, byte, 2);
      return v;
    }
    case 8: return Pack565(d.palette[*byte][0], d.palette[*byte][1], d.palette[*byte][2]);
    default: {
      // 4 bits: two pixels a byte, the first in the high nibble; 0 is white.
      const int level = (at.x & 1) == 0 ? *byte >> 4 : *byte & 0x0F;
      // Level 0 gives grey 255 (white), level 15 gives 0, and level 8 gives 7 * 17 = 119.
      const int grey = (15 - level) * 17;
      return Pack565(grey, grey, grey);
    }
  }
}

// Reads the frame as the player sees it: logical (x, y) lies at the device
// point the stylus mapping gives for it. Along a logical row both the device
// point and the frame position move by a fixed step, so each row is read by
// stepping through the frame's memory.
void ReadLandscape(const GapiDisplay& d, uint16_t* out) {
  const int w = int(d.layout.width), h = int(d.layout.height);
  for (int y = 0; y < kLogicalHeight; ++y) {
    uint16_t* row = out + size_t(y) * kLogicalWidth;
    const POINT first = platform_internal::LogicalToDevice(0, y);
    const POINT next = platform_internal::LogicalToDevice(1, y);
    const int sx = next.x - first.x, sy = next.y - first.y;
    // The span of the row whose device points lie on the screen.
    int from = 0, to = kLogicalWidth;
    // Narrows [from, to) to the x whose start + x * step lies in [0, size). For example, start 10,
    // step -1, size 240 gives x 0 to 10, which reach device points 10 down to 0.
    auto clip = [&](int start, int step, int size) {
      if (step > 0) {
        from = std::max(from, -start);
        to = std::min(to, size - start);
      } else if (step < 0) {
        from = std::max(from, start - (size - 1));
        to = std::min(to, start + 1);
      } else if (start < 0 || start >= size) {
        to = 0;
      }
    };
    // Both axes narrow the same span, so a pixel is read only when both of its device coordinates
    // are on the screen.
    clip(first.x, sx, w);
    clip(first.y, sy, h);
    if (from >= to) {
      std::fill(row, row + kLogicalWidth, uint16_t(0));
      continue;
    }
    std::fill(row, row + from, uint16_t(0));
    std::fill(row + to, row + kLogicalWidth, uint16_t(0));
    // Palette and 4-bit pixels need a conversion each, so they are read one by one.
    if (d.layout.bpp != 16) {
      for (int x = from; x < to; ++x) row[x] = ReadPixel(d, first.x + x * sx, first.y + x * sy);
      continue;
    }
    const POINT at = FramePosition(d, first.x + from * sx, first.y + from * sy);
    const POINT after = FramePosition(d, first.x + (from + 1) * sx, first.y + (from + 1) * sy);
    // Byte distance between the frame positions of two neighbouring logical pixels; the row is
    // read by repeating it.
    const ptrdiff_t step =
        ptrdiff_t(after.y - at.y) * ptrdiff_t(d.frame.rowPitch) + ptrdiff_t(after.x - at.x) * 2;
    const uint8_t* source = d.memory.data() + ByteOf(d, at);
    // Neighbouring pixels are adjacent in memory, so the whole span is one copy.
    if (step == 2) {
      std::memcpy(row + from, source, size_t(to - from) * 2);
      continue;
    }
    if (step == -2) {
      // The common handheld layout: the row lies in memory backwards.
      platform_internal::ReversePixels(reinterpret_cast<const uint16_t*>(source), row + from,
                                       size_t(to - from));
      continue;
    }
    // Any other stride, for example one row pitch per pixel when the row runs down a frame column.
    for (int x = from; x < to; ++x, source += step) std::memcpy(&row[x], source, 2);
  }
}

void WaitForFrameSlot(GapiDisplay& d) {
  // Under the fixed-step clock the clock advances one frame instead of sleeping, so the pacing
  // does not depend on real time.
  if (ClockIsFixedStep()) {
    ClockAdvanceFrame();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // Ahead of the schedule: sleep to the slot and add 40 ms, keeping a steady rate. Behind: start
  // again from now, so lateness is not made up later with a burst of frames.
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
  GapiDisplay& d = g_display;
  // A layout set after opening takes effect only at the next open; the buffer is zeroed on each
  // open.
  d.layout = d.pending;
  d.frame = LayoutOf(d.layout);
  d.memory.assign(d.frame.rowPitch * size_t(d.frame.rows), 0);
  // The game gets a pointer to portrait (0, 0); with negative pitches it writes at bytes before
  // this point, which is why the buffer starts earlier.
  d.origin = ByteOf(d, FramePosition(d, 0, 0));
  d.open = true;
  return 1;
}

int GXCloseDisplay() {
  std::lock_guard<std::mutex> guard(g_lock);
  // Keeps the buffer and the last frame; only drawing and presenting stop.
  g_display.open = false;
  return 1;
}

void* GXBeginDraw() {
  std::lock_guard<std::mutex> guard(g_lock);
  // Null while closed or suspended, so the game skips drawing.
  if (!g_display.open || g_display.suspended > 0) return nullptr;
  return g_display.memory.data() + g_display.origin;
}

int GXEndDraw() {
  std::lock_guard<std::mutex> guard(g_lock);
  GapiDisplay& d = g_display;
  if (!d.open) return 0;
  ReadLandscape(d, d.lastFrame.data());
  d.hasFrame = true;
  if (!platform_internal::IsMainThread()) {
    // Another thread (the busy cursor) presents while the main thread works:
    // the window shows it at the main thread's next look, and it is neither a
    // frame of the game's count nor of the dump, so runs stay repeatable.
    d.framePending = true;
    return 1;
  }
  d.framePending = false;
  // The count is raised only after the frame is shown, dumped and paced, so a reader that sees the
  // new count finds that frame complete.
  const uint32_t index = g_presents.load();
  platform_internal::ShowFrame(d.lastFrame.data());
  platform_internal::DumpFrame(index, d.lastFrame.data());
  WaitForFrameSlot(d);
  g_presents.store(index + 1);
  return 1;
}

void platform_internal::ShowPendingFrame() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (!g_display.framePending) return;
  g_display.framePending = false;
  ShowFrame(g_display.lastFrame.data());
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
  // Before the first open, the game sees the layout it is about to get.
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
  // Only the exact name "GX.dll" resolves; any other name returns null.
  if (name == nullptr || std::u16string_view(name) != u"GX.dll") return nullptr;
  return &g_gxModule;
}

void* GetProcAddress(HMODULE module, const char* name) {
  if (module != &g_gxModule || name == nullptr) return nullptr;
  struct Export {
    const char* name;
    void* address;
  };
  // Exported names are matched by exact string comparison; a name not in this table returns null.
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

// True only for the handle that LoadLibrary returned.
bool FreeLibrary(HMODULE module) { return module == &g_gxModule; }

bool GetOemInfo(char16_t* buffer, uint32_t size) {
  static constexpr char16_t kOem[] = u"Linux desktop (SDL)";
  // `size` counts char16_t units and must leave room for the terminator, which is copied too.
  if (buffer == nullptr || size < std::size(kOem)) return false;
  std::copy(std::begin(kOem), std::end(kOem), buffer);
  return true;
}

void GXSetTestLayout(const GXTestLayout& layout) {
  std::lock_guard<std::mutex> guard(g_lock);
  // Resetting the palette here discards a palette the previous run realised.
  g_display.pending = layout;
  g_display.ResetPalette();
}

bool GXReadSystemPalette(uint8_t (*rgb)[3]) {
  std::lock_guard<std::mutex> guard(g_lock);
  if (rgb == nullptr) return false;
  std::memcpy(rgb, g_display.palette, sizeof g_display.palette);
  return true;
}

namespace platform_internal {

void SetDisplayPalette(const uint8_t (*rgb)[3], int count) {
  std::lock_guard<std::mutex> guard(g_lock);
  if (rgb == nullptr) return;
  // The count is clamped to 0 through 256; entries past it keep their earlier colours.
  std::memcpy(g_display.palette, rgb, size_t(std::clamp(count, 0, 256)) * 3);
}

}  // namespace platform_internal

bool GXReadLandscapeFrame(uint16_t* out) {
  std::lock_guard<std::mutex> guard(g_lock);
  // False until the first GXEndDraw has read a frame.
  if (out == nullptr || !g_display.hasFrame) return false;
  std::copy(g_display.lastFrame.begin(), g_display.lastFrame.end(), out);
  return true;
}

// Read without g_lock; the atomic is enough.
uint32_t GXGetPresentCount() { return g_presents.load(); }
