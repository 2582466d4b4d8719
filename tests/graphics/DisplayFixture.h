#pragma once
// A display stand-in opened with a chosen frame layout and a screen over it,
// with the memory image in place; the frame reads back as the landscape
// picture the player sees.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/Gapi.h"
#include "graphics/Screen.h"
#include "platform/Gapi.h"
#include "tests/resources/MemoryFixture.h"

namespace test {

// The portrait 240x320 frame with its rows in one of the four orientations;
// rowPadding adds bytes to each row.
inline GXTestLayout FrameLayout(int orientation, int bpp, bool dram, int rowPadding = 0) {
  GXTestLayout l;
  l.bpp = bpp;
  l.dram = dram;
  const int pixelBytes = bpp == 4 ? 0 : bpp / 8;
  const int alongX = (bpp == 4 ? 120 : 240 * pixelBytes) + rowPadding;  // row of portrait x
  const int alongY = (bpp == 4 ? 160 : 320 * pixelBytes) + rowPadding;  // row of portrait y
  switch (orientation) {
    case 0:
      l.xPitch = bpp == 4 ? 1 : pixelBytes;
      l.yPitch = alongX;
      break;
    case 1:
      l.xPitch = alongY;
      l.yPitch = -pixelBytes;
      break;
    case 2:
      l.xPitch = -pixelBytes;
      l.yPitch = -alongX;
      break;
    default:
      l.xPitch = -alongY;
      l.yPitch = pixelBytes;
      break;
  }
  return l;
}

class DisplayFixture : public MemoryFixture {
 protected:
  void TearDown() override {
    m_screen.reset();
    m_gapi.reset();
    SetViewOrientation(1);
    GXSetTestLayout(GXTestLayout{});
    SetHandheldModelForTest(0);
    MemoryFixture::TearDown();
  }

  // Opens the display with the layout and builds the screen for the
  // requested orientation (1 right-handed, 3 left-handed).
  void Open(const GXTestLayout& layout, int requested) {
    m_screen.reset();
    m_gapi.reset();
    GXSetTestLayout(layout);
    SetViewOrientation(requested);
    m_gapi = std::make_unique<CGapi>();
    ASSERT_TRUE(m_gapi->Open(nullptr));
    m_screen = std::make_unique<CScreen>(m_gapi.get(), requested);
  }

  std::vector<uint16_t> ReadBack() {
    std::vector<uint16_t> frame(320 * 240);
    EXPECT_TRUE(GXReadLandscapeFrame(frame.data()));
    return frame;
  }

  std::unique_ptr<CGapi> m_gapi;
  std::unique_ptr<CScreen> m_screen;
};

}  // namespace test
