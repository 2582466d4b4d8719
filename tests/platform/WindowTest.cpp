// The window's translation of SDL's mouse and keyboard into the messages the
// game handles, through SDL's own event queue, and what makes it draw a
// frame it showed already.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Internal.h"
#include "platform/Window.h"
#include "tests/PrivateXServer.h"
#include "tests/TestSupport.h"

namespace {

intptr_t IgnoreMessages(HWND, uint32_t, uintptr_t, intptr_t) { return 0; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetViewOrientation(1);
    m_window = CreateWindow(u"WindowTest", u"WindowTest", 0, 0, 240, 320, &IgnoreMessages, nullptr);
    ASSERT_NE(m_window, nullptr);
    Drain();
  }
  void TearDown() override {
    DestroyWindow(m_window);
    Drain();
  }
  void Drain() {
    MSG msg;
    while (PeekMessage(&msg)) {
    }
  }
  std::vector<MSG> Messages() {
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessage(&msg)) {
      if (msg.message != WM_PAINT && msg.message != WM_QUIT) out.push_back(msg);
    }
    return out;
  }
  // The game's SDL window and its scale over the logical 320x240 screen.
  SDL_Window* GameWindow(int& scale) {
    for (Uint32 id = 1; id < 1000; ++id) {
      if (SDL_Window* w = SDL_GetWindowFromID(id)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        scale = width / 320;
        return w;
      }
    }
    return nullptr;
  }
  // Pushes a mouse event at a point of the logical screen, in window pixels
  // as the pointer gives it.
  void Mouse(Uint32 type, int x, int y, int clicks = 1) {
    int scale = 1;
    SDL_Window* window = GameWindow(scale);
    ASSERT_NE(window, nullptr);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window);
      e.motion.x = x * scale;
      e.motion.y = y * scale;
    } else {
      e.button.windowID = SDL_GetWindowID(window);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.clicks = Uint8(clicks);
      e.button.x = x * scale;
      e.button.y = y * scale;
    }
    SDL_PushEvent(&e);
  }

  test::ScopedEnv m_video{"SDL_VIDEODRIVER", "dummy"};
  HWND m_window = nullptr;
};

POINT Device(const MSG& msg) {
  return POINT{LoWord(uintptr_t(msg.lParam)), HiWord(uintptr_t(msg.lParam))};
}

TEST_F(WindowTest, PenMessagesCarryDevicePointsOfTheLogicalScreen) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not forwarded
  Mouse(SDL_MOUSEBUTTONDOWN, 240, 180);
  Mouse(SDL_MOUSEMOTION, 250, 190);
  Mouse(SDL_MOUSEBUTTONUP, 400, -20);  // outside: clamped to the screen
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, 2);
  const std::vector<MSG> m = Messages();
  ASSERT_EQ(m.size(), 4u);
  // Right-handed: logical (x, y) lies at device (y, 319 - x).
  EXPECT_EQ(m[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(Device(m[0]).x, 180);
  EXPECT_EQ(Device(m[0]).y, 79);
  EXPECT_EQ(m[1].message, WM_MOUSEMOVE);
  EXPECT_EQ(Device(m[1]).x, 190);
  EXPECT_EQ(Device(m[1]).y, 69);
  EXPECT_EQ(m[2].message, WM_LBUTTONUP);
  EXPECT_EQ(Device(m[2]).x, 0);
  EXPECT_EQ(Device(m[2]).y, 0);
  EXPECT_EQ(m[3].message, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Device(m[3]).x, 0);
  EXPECT_EQ(Device(m[3]).y, 319);
}

TEST_F(WindowTest, KeysCarryTheRepeatBitAndTurnWithTheView) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_UP;
  SDL_PushEvent(&e);
  e.key.repeat = 1;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.repeat = 0;
  SDL_PushEvent(&e);
  const std::vector<MSG> m = Messages();
  ASSERT_EQ(m.size(), 3u);
  // The game turns the device's left key into the logical up key.
  EXPECT_EQ(m[0].message, WM_KEYDOWN);
  EXPECT_EQ(m[0].wParam, VK_LEFT);
  EXPECT_EQ(m[0].lParam & KF_REPEAT_BIT, 0);
  EXPECT_NE(m[1].lParam & KF_REPEAT_BIT, 0);
  EXPECT_EQ(m[2].message, WM_KEYUP);
}

TEST_F(WindowTest, ClosingTheWindowIsTheCloseMessage) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  const std::vector<MSG> m = Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_CLOSE);
}

// The video subsystem on another driver for one test, and back on the
// usual one (made again at the next window) afterwards.
class VideoDriver {
 public:
  VideoDriver(const char* driver, const std::string& display)
      : m_driver("SDL_VIDEODRIVER", driver), m_display("DISPLAY", display) {
    Quit();
  }
  ~VideoDriver() { Quit(); }
  VideoDriver(const VideoDriver&) = delete;
  VideoDriver& operator=(const VideoDriver&) = delete;

 private:
  static void Quit() {
    while (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  test::ScopedEnv m_driver;
  test::ScopedEnv m_display;
};

// The colour in the middle of the window's picture.
uint32_t MiddlePixel(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || SDL_LockSurface(surface) != 0) return 0xDEAD;
  const auto* row =
      static_cast<const uint8_t*>(surface->pixels) + (surface->h / 2) * surface->pitch;
  const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[surface->w / 2];
  SDL_UnlockSurface(surface);
  uint8_t r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// The present skips a frame equal to the one shown last; a window that lost
// its picture meanwhile must get it again. SDL's render resets say the
// picture is lost: after one the same frame is drawn again, without one it
// is not (the window keeps what it has, here a picture wiped behind the
// game's back). A device reset takes the textures too: the frame's texture
// is made again.
TEST(WindowRedrawTest, ARenderResetDrawsTheLastFrameAgain) {
  if (!test::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed: no window to look at";
  test::PrivateXServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  VideoDriver video("x11", server.Display());
  HWND window = CreateWindow(u"WindowRedrawTest", u"WindowRedrawTest", 0, 0, 240, 320,
                             &IgnoreMessages, nullptr);
  ASSERT_NE(window, nullptr);
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 1000 && sdlWindow == nullptr; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_NE(sdlWindow, nullptr);
  SDL_Renderer* renderer = SDL_GetRenderer(sdlWindow);
  ASSERT_NE(renderer, nullptr);
  MSG msg;
  while (PeekMessage(&msg)) {
  }
  const std::vector<uint16_t> red(320 * 240, 0xF800);
  platform_internal::ShowFrame(red.data());
  ASSERT_EQ(MiddlePixel(sdlWindow), 0xFF0000u);

  struct Case {
    const char* what;
    Uint32 event;  // 0: none
    // The device took the renderer's textures with it: the frame's texture
    // shows nothing any more.
    bool texturesLost;
    uint32_t shown;
  };
  const Case cases[] = {
      {"no event: the same frame is not drawn", 0, false, 0x000000},
      {"render targets reset", SDL_RENDER_TARGETS_RESET, false, 0xFF0000},
      {"render device reset", SDL_RENDER_DEVICE_RESET, false, 0xFF0000},
      {"render device reset, textures lost", SDL_RENDER_DEVICE_RESET, true, 0xFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Whatever the server said of the window so far is taken in and drawn.
    while (PeekMessage(&msg)) {
    }
    platform_internal::ShowFrame(red.data());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ASSERT_EQ(MiddlePixel(sdlWindow), 0x000000u);
    if (c.texturesLost) {
      ASSERT_EQ(SDL_SetTextureColorMod(platform_internal::FrameTexture(), 0, 0, 0), 0);
    }
    if (c.event != 0) {
      SDL_Event e{};
      e.type = c.event;
      SDL_PushEvent(&e);
    }
    while (PeekMessage(&msg)) {
    }
    platform_internal::ShowFrame(red.data());
    EXPECT_EQ(MiddlePixel(sdlWindow), c.shown);
  }
  DestroyWindow(window);
}

}  // namespace
