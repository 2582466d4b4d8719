// The window's translation of SDL's mouse and keyboard into the messages the
// game handles, through SDL's own event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Window.h"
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

}  // namespace
