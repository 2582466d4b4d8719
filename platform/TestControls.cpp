// The test controls of the stand-in: scripted input, frame limit and frame
// dump, all from environment variables read once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Internal.h"

namespace platform_internal {
namespace {

// One message due at a frame; wParam holds the button state or a logical key, which is mapped to
// the device only when injected.
struct ScriptedEvent {
  uint32_t frame;
  uint32_t message;
  uintptr_t wParam;
  int x;  // logical landscape point, -1 for keys and close
  int y;
};

// A missing or unknown name gives 0, which the caller reports as an unknown key.
uint16_t KeyFromName(const std::string& name) {
  if (name == "up") return VK_UP;
  if (name == "down") return VK_DOWN;
  if (name == "left") return VK_LEFT;
  if (name == "right") return VK_RIGHT;
  if (name == "a") return VK_APP_A;
  if (name == "b") return VK_APP_B;
  if (name == "c") return VK_APP_C;
  if (name == "start") return VK_APP_START;
  return 0;
}

// A script line is "FRAME EVENT ARGS"; '#' starts a comment. A bad line is
// reported and skipped.
std::vector<ScriptedEvent> LoadScript() {
  std::vector<ScriptedEvent> events;
  const char* file = std::getenv("PEMBLET_INPUT");
  if (file == nullptr || *file == '\0') return events;
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "PEMBLET_INPUT: cannot read %s\n", file);
    return events;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // The comment is cut off before parsing, so "10 key a # jump" still reads as a key line.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    long frame = 0;
    std::string kind;
    if (!(words >> frame)) {
      // A blank or comment-only line has no frame number either, but is skipped without a report.
      if (line.find_first_not_of(" \t\r") != std::string::npos) {
        std::fprintf(stderr, "PEMBLET_INPUT:%d: no frame number\n", lineNumber);
      }
      continue;
    }
    if (frame < 0 || !(words >> kind)) {
      std::fprintf(stderr, "PEMBLET_INPUT:%d: bad line\n", lineNumber);
      continue;
    }
    const auto at = static_cast<uint32_t>(frame);
    if (kind == "down" || kind == "move" || kind == "up" || kind == "double") {
      int x = 0, y = 0;
      if (!(words >> x >> y)) {
        std::fprintf(stderr, "PEMBLET_INPUT:%d: %s needs X Y\n", lineNumber, kind.c_str());
        continue;
      }
      // Points are held inside the logical screen: an x of 400 becomes kLogicalWidth - 1.
      x = std::clamp(x, 0, kLogicalWidth - 1);
      y = std::clamp(y, 0, kLogicalHeight - 1);
      if (kind == "down") events.push_back({at, WM_LBUTTONDOWN, 1, x, y});
      if (kind == "move") events.push_back({at, WM_MOUSEMOVE, 1, x, y});
      if (kind == "up") events.push_back({at, WM_LBUTTONUP, 0, x, y});
      if (kind == "double") {
        // A whole double tap as the window sees it: down, up, double, up.
        events.push_back({at, WM_LBUTTONDOWN, 1, x, y});
        events.push_back({at, WM_LBUTTONUP, 0, x, y});
        events.push_back({at, WM_LBUTTONDBLCLK, 1, x, y});
        events.push_back({at, WM_LBUTTONUP, 0, x, y});
      }
    } else if (kind == "key") {
      std::string name;
      const uint16_t key = (words >> name) ? KeyFromName(name) : 0;
      if (key == 0) {
        std::fprintf(stderr, "PEMBLET_INPUT:%d: unknown key\n", lineNumber);
        continue;
      }
      // A key line is a whole press: down and up in the same frame.
      events.push_back({at, WM_KEYDOWN, key, -1, -1});
      events.push_back({at, WM_KEYUP, key, -1, -1});
    } else if (kind == "close") {
      events.push_back({at, WM_CLOSE, 0, -1, -1});
    } else {
      std::fprintf(stderr, "PEMBLET_INPUT:%d: unknown event %s\n", lineNumber, kind.c_str());
    }
  }
  // Stable, so events of one frame keep their file order (a double tap stays down, up, double,
  // up), while lines need not be written in frame order.
  std::stable_sort(
      events.begin(), events.end(),
      [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return events;
}

// Every setting is read once, on the first GetControls call; nextEvent is the cursor into the
// sorted script.
struct Controls {
  std::vector<ScriptedEvent> script = LoadScript();
  size_t nextEvent = 0;
  uint32_t maxFrames = [] {
    const char* env = std::getenv("PEMBLET_MAX_FRAMES");
    // Unset, non-numeric, zero or negative gives 0, which PeekMessage takes as no frame limit.
    const long value = env != nullptr ? std::strtol(env, nullptr, 10) : 0;
    return value > 0 ? static_cast<uint32_t>(value) : 0u;
  }();
  std::string frameDir = [] {
    const char* env = std::getenv("PEMBLET_FRAMES");
    return std::string(env != nullptr ? env : "");
  }();
  uint32_t every = [] {
    const char* env = std::getenv("PEMBLET_FRAMES_EVERY");
    const long value = env != nullptr ? std::strtol(env, nullptr, 10) : 1;
    // Never 0, so the modulo in DumpFrame cannot divide by zero.
    return value > 0 ? static_cast<uint32_t>(value) : 1u;
  }();
};

Controls& GetControls() {
  static Controls controls;
  return controls;
}

}  // namespace

void InjectScriptedInput(uint32_t frame, HWND window, std::deque<MSG>& queue) {
  Controls& controls = GetControls();
  // Everything due at or before this frame is sent, so a skipped frame only delays its events;
  // each event goes out once as the cursor moves on.
  while (controls.nextEvent < controls.script.size() &&
         controls.script[controls.nextEvent].frame <= frame) {
    const ScriptedEvent& e = controls.script[controls.nextEvent++];
    intptr_t lParam = 0;
    uintptr_t wParam = e.wParam;
    if (e.x >= 0) {
      // The logical point is turned for the current view orientation and packed, x low and y high.
      const POINT p = LogicalToDevice(e.x, e.y);
      lParam = MakeLParam(static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y));
    } else if (e.message == WM_KEYDOWN || e.message == WM_KEYUP) {
      wParam = LogicalKeyToDevice(static_cast<uint16_t>(e.wParam));
      // A key up carries a count of 1, KF_REPEAT_BIT and bit 31, as TranslateSdlEvent sends for a
      // real key up.
      lParam = e.message == WM_KEYUP ? (1 | KF_REPEAT_BIT | (intptr_t(1) << 31)) : 1;
    }
    queue.push_back(MSG{window, e.message, wParam, lParam});
  }
}

uint32_t MaxFrames() { return GetControls().maxFrames; }

void DumpFrame(uint32_t index, const uint16_t* landscape) {
  Controls& controls = GetControls();
  // With PEMBLET_FRAMES_EVERY at 5, frames 0, 5, 10 and so on are written.
  if (controls.frameDir.empty() || index % controls.every != 0) return;
  char name[32];
  // Index 42 gives "/frame-000042.png", added to the folder path.
  std::snprintf(name, sizeof(name), "/frame-%06u.png", index);
  QueueFrame(controls.frameDir + name, landscape);
}

}  // namespace platform_internal
